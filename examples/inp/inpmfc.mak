# inpmfc.mak: builds INP.EXE on the Microsoft Foundation Classes 2.0
# Usage: nmake /f inpmfc.mak [DEBUG=1]

!IF "$(DEBUG)" == "1"
CPPFLAGS = /c /AM /GA /GEs /Zi /Od /W3 /D_DEBUG /DINP_MFC
LFLAGS   = /NOD /NOE /CO
LIBS     = mafxcwd libw mlibcew commdlg
!ELSE
CPPFLAGS = /c /AM /GA /GEs /O1 /W3 /DINP_MFC
LFLAGS   = /NOD /NOE
LIBS     = mafxcw libw mlibcew commdlg
!ENDIF

OBJS = inpapp.obj inpwnd.obj

inp.exe: $(OBJS) inp.res inp.def
	link $(LFLAGS) $(OBJS), INP.EXE, NUL, $(LIBS), inp.def
	rc -t inp.res INP.EXE

inpapp.obj: inpapp.cpp inpapp.h inpwnd.h
	cl $(CPPFLAGS) inpapp.cpp

inpwnd.obj: inpwnd.cpp inpwnd.h
	cl $(CPPFLAGS) inpwnd.cpp

inp.res: inp.rc inpres.h inp.ico
	rc -r -DINP_MFC inp.rc

clean:
	-del *.obj
	-del inp.res
	-del INP.EXE
