/* win16abi.h: the types of the period and the one way in which a call crosses between a program
   and the modules (KERNEL, USER, GDI, COMMDLG). windows.h includes it; a program has no need to.

   Sizes are those of Windows 3.1: BYTE 8 bits; WORD, UINT, WPARAM, BOOL and every handle 16;
   LONG, DWORD, LPARAM, LRESULT 32 (and long, in the 32-bit build); far pointers are this
   machine's pointers. The words of 16-bit calling conventions (FAR, PASCAL, _export, ...) are
   accepted and mean nothing: there is one calling convention.

   Handles. Without STRICT (the default, as in the 3.1 SDK) every handle is one 16-bit integer
   type, interchangeable with HANDLE, WORD and integers. With STRICT, C++ gets one distinct type
   per kind (Win16Handle<Kind>), which mixes with no other kind or integer without a cast; C has
   no distinct 16-bit types, so in C STRICT only types the procedure pointers.

   The boundary. Every entry point of the modules is an extern "C" function whose handles are
   16-bit integers, whatever the program's language and STRICT say. A handle never crosses as a
   structure: on i386 a structure returned by value travels through memory (unless every party
   is built with -freg-struct-return), so a C caller expecting a WORD in a register and a C++
   callee returning a Win16Handle would disagree. Under STRICT C++ the declarations are typed
   inline functions that convert at the boundary and call the extern "C" entry points, which
   are declared in the namespace win16_abi with the integer types. The modules define those
   entry points as thunks onto their typed implementations (WIN16_IMPLEMENTATION). Callbacks
   (window procedures, WinMain) are called through the integer types too; a structure of one
   WORD passed by value is received exactly as a WORD is, so typed callbacks work unchanged. */
#ifndef WIN16_ABI_H
#define WIN16_ABI_H

/* Words of the 16-bit world that mean nothing here. */
#define FAR
#define NEAR
#define PASCAL
#define CDECL
#define WINAPI
#define CALLBACK
#define EXPORT
#define _far
#define _near
#define _pascal
#define _cdecl
#define __far
#define __near
#define __pascal
#define _export
#define __export
#define _loadds
#define __loadds
#define _huge
#define __huge
/* The bare keywords of the 16-bit compilers; the system's own code keeps them as names. */
#ifndef WIN16_IMPLEMENTATION
#define far
#define near
#define huge
#define cdecl
#define pascal
#endif
#define _fastcall
#define VOID void

/* A C++ program of the session is STRICT when it is part of the system itself. */
#if defined(__cplusplus) && defined(WIN16_IMPLEMENTATION) && !defined(STRICT)
#define STRICT
#endif
#if defined(__cplusplus) && defined(STRICT)
#define WIN16_TYPED_HANDLES 1
#endif

#ifdef __cplusplus
#define WIN16_EXTERN_C extern "C"
#define WIN16_BEGIN_C extern "C" {
#define WIN16_END_C }
#else
#define WIN16_EXTERN_C extern
#define WIN16_BEGIN_C
#define WIN16_END_C
#endif

#ifndef RC_INVOKED

#ifdef WIN16_TYPED_HANDLES
#include <cstddef>
#include <type_traits>
#endif

typedef unsigned char BYTE;
typedef unsigned short WORD;
typedef unsigned short UINT;
typedef short BOOL;
typedef char CHAR;
typedef unsigned char UCHAR;
typedef short SHORT;
typedef unsigned short USHORT;
typedef int INT;
#if defined(__SIZEOF_LONG__) && __SIZEOF_LONG__ == 4
typedef long LONG;
typedef unsigned long DWORD;
typedef unsigned long ULONG;
#else
typedef int LONG;
typedef unsigned int DWORD;
typedef unsigned int ULONG;
#endif
typedef UINT WPARAM;
typedef LONG LPARAM;
typedef LONG LRESULT;
typedef WORD ATOM;
typedef DWORD COLORREF;
typedef int HFILE;

typedef char FAR* LPSTR;
typedef const char FAR* LPCSTR;
typedef char NEAR* PSTR;
typedef char NEAR* NPSTR;
typedef void FAR* LPVOID;
typedef BYTE FAR* LPBYTE;
typedef BYTE NEAR* PBYTE;
typedef WORD FAR* LPWORD;
typedef WORD NEAR* PWORD;
typedef DWORD FAR* LPDWORD;
typedef DWORD NEAR* PDWORD;
typedef LONG FAR* LPLONG;
typedef LONG NEAR* PLONG;
typedef int FAR* LPINT;
typedef int NEAR* PINT;
typedef BOOL FAR* LPBOOL;

#ifdef WIN16_TYPED_HANDLES

/* A 16-bit handle of one kind. Kinds do not mix without a cast; NULL converts to every kind,
   and a handle tests true when it is not null. */
template <int Kind>
struct Win16Handle {
    WORD value = 0;
    constexpr Win16Handle() = default;
    constexpr Win16Handle(std::nullptr_t) {}
    constexpr explicit Win16Handle(WORD v) : value(v) {}
    template <int Other>
    constexpr explicit Win16Handle(Win16Handle<Other> other) : value(other.value) {}
    constexpr explicit operator bool() const { return value != 0; }
    friend constexpr bool operator==(Win16Handle a, Win16Handle b) { return a.value == b.value; }
    friend constexpr bool operator!=(Win16Handle a, Win16Handle b) { return a.value != b.value; }
    friend constexpr bool operator==(Win16Handle a, std::nullptr_t) { return a.value == 0; }
    friend constexpr bool operator!=(Win16Handle a, std::nullptr_t) { return a.value != 0; }
};

/* The kinds, named once; WIN16_HANDLE_KIND(name, number). */
#define WIN16_HANDLE_KINDS(KIND) \
    KIND(HANDLE, 0) KIND(HWND, 1) KIND(HINSTANCE, 2) KIND(HDC, 3) KIND(HGDIOBJ, 4) KIND(HBRUSH, 5) \
    KIND(HFONT, 6) KIND(HPEN, 7) KIND(HICON, 8) KIND(HCURSOR, 9) KIND(HMENU, 10) KIND(HGLOBAL, 11) \
    KIND(HTASK, 12) KIND(HBITMAP, 13) KIND(HRGN, 14) KIND(HPALETTE, 15) KIND(HLOCAL, 16) KIND(HRSRC, 17) \
    KIND(HACCEL, 18)
#define WIN16_TYPED_KIND(name, number) typedef Win16Handle<number> name;
WIN16_HANDLE_KINDS(WIN16_TYPED_KIND)
#undef WIN16_TYPED_KIND

#else

typedef WORD HANDLE;
typedef HANDLE HWND;
typedef HANDLE HINSTANCE;
typedef HANDLE HDC;
typedef HANDLE HGDIOBJ;
typedef HANDLE HBRUSH;
typedef HANDLE HFONT;
typedef HANDLE HPEN;
typedef HANDLE HICON;
typedef HANDLE HCURSOR;
typedef HANDLE HMENU;
typedef HANDLE HGLOBAL;
typedef HANDLE HTASK;
typedef HANDLE HBITMAP;
typedef HANDLE HRGN;
typedef HANDLE HPALETTE;
typedef HANDLE HLOCAL;
typedef HANDLE HRSRC;
typedef HANDLE HACCEL;

#endif

typedef HINSTANCE HMODULE;
typedef HGLOBAL GLOBALHANDLE;
typedef HLOCAL LOCALHANDLE;
typedef HANDLE FAR* LPHANDLE;

/* Procedures. Under STRICT each kind has its own type; without it a dialog procedure, as any
   procedure passed through MakeProcInstance, is a FARPROC, as in the 3.1 SDK. A window
   procedure of the period, long FAR PASCAL WndProc(HWND, UINT, UINT, LONG), is a WNDPROC. */
#ifdef __cplusplus
typedef int (FAR PASCAL* FARPROC)(void);
#else
typedef int (FAR PASCAL* FARPROC)();
#endif
typedef int (NEAR PASCAL* NEARPROC)();
typedef LRESULT (CALLBACK* WINDOWPROC)(HWND, UINT, WPARAM, LPARAM);
#ifndef WIN16_NO_WNDPROC_TYPE
/* A program of Windows 3.0 days that names its window procedure WNDPROC defines
   WIN16_NO_WNDPROC_TYPE; WINDOWPROC is the same type under a name no program takes. */
typedef WINDOWPROC WNDPROC;
#endif
#ifdef STRICT
typedef BOOL (CALLBACK* DLGPROC)(HWND, UINT, WPARAM, LPARAM);
#else
typedef FARPROC DLGPROC;
#endif

/* How each entry point is declared:
     WIN16_API(MODULE, result, Name, (parameters), (arguments))
   for an entry point that takes or returns a handle or a procedure; the others are plain
   declarations in an extern "C" block. */
#ifndef WIN16_TYPED_HANDLES

#define WIN16_API(module, result, name, params, args) WIN16_EXTERN_C result WINAPI name params;

#else

namespace win16_abi {

/* The types as they cross the boundary. */
#define WIN16_ABI_KIND(name, number) typedef WORD name;
WIN16_HANDLE_KINDS(WIN16_ABI_KIND)
#undef WIN16_ABI_KIND
typedef HINSTANCE HMODULE;
typedef LRESULT (*WINDOWPROC)(WORD, UINT, WPARAM, LPARAM);
typedef WINDOWPROC WNDPROC;
typedef BOOL (*DLGPROC)(WORD, UINT, WPARAM, LPARAM);
typedef int (*FARPROC)(void);
typedef int (*WinMainProc)(WORD, WORD, LPSTR, int);

/* One procedure seen through another procedure type (by way of void (*)(void), which every
   compiler takes as the type that stands for any). */
template <class G, class F>
G* procedure_cast(F* f) { return reinterpret_cast<G*>(reinterpret_cast<void (*)(void)>(f)); }

/* Calls a procedure through the integer types of the boundary, whichever types its definition
   spelled. The two agree at the ABI; Clang's -fsanitize=function, which compares the types as
   written, is told so. */
#if defined(__clang__)
#define WIN16_ANY_PROCEDURE __attribute__((no_sanitize("function")))
#else
#define WIN16_ANY_PROCEDURE
#endif
template <class R, class F, class... A>
WIN16_ANY_PROCEDURE R call_procedure(F* f, A... a) { return procedure_cast<R(A...)>(f)(a...); }

/* A typed value on its way out: handles become their WORD, procedures any procedure type. */
template <class F>
struct Procedure {
    F* proc;
    template <class G>
    operator G*() const { return procedure_cast<G>(proc); }
};
template <class T>
constexpr T out(T v) { return v; }
template <int K>
constexpr WORD out(::Win16Handle<K> h) { return h.value; }
template <class R, class... A>
Procedure<R(A...)> out(R (*p)(A...)) { return {p}; }

/* A WORD on its way in: it becomes the handle or the WORD that the other side declares. */
struct Word {
    WORD value;
    constexpr operator WORD() const { return value; }
    template <int K>
    constexpr operator ::Win16Handle<K>() const { return ::Win16Handle<K>(value); }
};
template <class T>
constexpr T in(T v) { return v; }
constexpr Word in(WORD w) { return {w}; }
template <class R, class... A>
Procedure<R(A...)> in(R (*p)(A...)) { return {p}; }

/* A call across: from a program, each argument goes out of its type and the result comes in
   to the caller's; into a module, the other way round. */
template <class R, class F>
struct Across {
    F* f;
    template <class... A>
    R operator()(A... a) const {
        if constexpr (std::is_void_v<R>) f(out(a)...);
        else return static_cast<R>(in(f(out(a)...)));
    }
};
template <class R, class F>
struct Into {
    F* f;
    template <class... A>
    R operator()(A... a) const {
        if constexpr (std::is_void_v<R>) f(in(a)...);
        else return static_cast<R>(out(f(in(a)...)));
    }
};
template <class R, class F>
Across<R, F> across(F* f) { return {f}; }
template <class R, class F>
Into<R, F> into(F* f) { return {f}; }

}  /* namespace win16_abi */

/* The typed side: inline functions in a program, the modules' own definitions in the system. */
/* (Always C++ linkage: the C name belongs to the entry point.) */
#ifdef WIN16_IMPLEMENTATION
#define WIN16_TYPED(result, name, params, args) extern "C++" { result WINAPI name params; }
#else
#define WIN16_TYPED(result, name, params, args) \
    extern "C++" { \
    static inline result name params { return win16_abi::across<result>(&win16_abi::name) args; } \
    }
#endif

/* The module that defines its entry points (WIN16_DEFINE_USER before windows.h, ...) gets the
   thunks from the integer types onto its typed definitions. */
#define WIN16_THUNK(result, name, params, args) \
    namespace win16_abi { result name params { return into<result>(&::name) args; } }
#define WIN16_NO_THUNK(result, name, params, args)
#ifdef WIN16_DEFINE_KERNEL
#define WIN16_ENTRY_KERNEL WIN16_THUNK
#else
#define WIN16_ENTRY_KERNEL WIN16_NO_THUNK
#endif
#ifdef WIN16_DEFINE_USER
#define WIN16_ENTRY_USER WIN16_THUNK
#else
#define WIN16_ENTRY_USER WIN16_NO_THUNK
#endif
#ifdef WIN16_DEFINE_GDI
#define WIN16_ENTRY_GDI WIN16_THUNK
#else
#define WIN16_ENTRY_GDI WIN16_NO_THUNK
#endif
#ifdef WIN16_DEFINE_COMMDLG
#define WIN16_ENTRY_COMMDLG WIN16_THUNK
#else
#define WIN16_ENTRY_COMMDLG WIN16_NO_THUNK
#endif

#define WIN16_API(module, result, name, params, args) \
    namespace win16_abi { extern "C" result WINAPI name params; } \
    WIN16_TYPED(result, name, params, args) \
    WIN16_ENTRY_##module(result, name, params, args)

#endif /* WIN16_TYPED_HANDLES */

#endif /* RC_INVOKED */

#endif
