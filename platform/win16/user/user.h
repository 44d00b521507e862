// USER's state and its operations inside the system. The entry points of windows.h (user_api.cpp)
// trace a program's call and then use these; the system itself calls only these, so its own
// work never shows in the trace as calls of the program.
#pragma once

#include <windows.h>

#include "frame.h"
#include "handle_table.h"
#include "icon.h"
#include "input.h"
#include "look.h"
#include "menu.h"
#include "message_queue.h"
#include "metrics.h"
#include "window.h"
#include "window_class.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace win16 {

class Menu;

class User {
public:
    static User& get();
    User();  // registers the predefined control classes

    ClassRegistry classes;
    HandleTable<Window> windows{0x0F34, 0x7FFC, 0x1C};
    HandleTable<Menu> menus{0x1A2C, 0x7FFC, 0x14};
    std::vector<Window*> top_levels;  // front first
    Window* active = nullptr;
    HTASK active_task;                 // the program that is active, also between two of its windows
    Window* focus = nullptr;
    Window* capture = nullptr;
    std::map<std::uint16_t, MessageQueue> queues;  // by task
    std::deque<InputEvent> input;                  // the system queue of raw input
    InputSource* source = nullptr;
    bool input_ended = false;
    std::function<void()> wait_for_turn;          // set by the session: a task that waits gives up its turn
    std::function<bool()> session_step;           // the session's thread: runs the session a step; false
                                                  // when nothing can run any more

    // Mouse and keyboard state.
    int mouse_x = 0, mouse_y = 0;
    bool buttons[3] = {false, false, false};
    bool shift = false, control = false, alt = false;
    bool alt_alone = false;            // Alt went down with no other key since
    struct LastClick {
        HWND hwnd;
        int button = -1;
        int hit = 0;
        std::uint32_t time = 0;
        int x = 0, y = 0;
    } last_click;
    // Two clicks within this many milliseconds make a double click, wherever they land.
    std::uint32_t double_click_time = metrics::double_click_ms;

    // The icons (the system's own so far: IDI_APPLICATION ... IDI_ASTERISK) and the system's cursors,
    // which follow the icons' handles without sharing one: a program may hold both kinds at once.
    HandleTable<Icon> icons{0x0F1C, 0x0F24, 2};
    HandleTable<Icon> program_icons{0x4006, 0x7FFE, 8};  // LoadIcon of a program's ICON resources
    HCURSOR arrow_cursor{0x0F26};

    Window* window(HWND h) const { return windows.find(h.value); }
    // Every use of a task's queue lists it as one that may have messages (tasks_with_work looks
    // at those alone, and strikes off the ones found empty).
    MessageQueue& queue(HTASK task) {
        MessageQueue& q = queues[task.value];
        if (!q.listed) q.listed = true, queues_listed.push_back(task.value);
        return q;
    }
    std::vector<std::uint16_t> queues_listed;  // tasks whose queues may have messages
};

// --- windows (window_manager.cpp) -------------------------------------------------------------

struct CreateParams {
    const char* class_name;
    const char* title;
    DWORD style;
    int x, y, width, height;
    Window* parent = nullptr;   // WS_CHILD windows
    Window* owner = nullptr;    // pop-ups
    HMENU menu;                 // a child's id, or a menu bar
    HINSTANCE instance;
    void* create_data = nullptr;
};
Window* create_window(const CreateParams& p);
bool destroy_window(Window* w);
// Moves and sizes a window (WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED); `flags`
// adds SWP_SHOWWINDOW, SWP_NOACTIVATE or SWP_NOZORDER to what the change itself says.
void set_window_rect(Window* w, const Box& rect, UINT flags = SWP_NOZORDER | SWP_NOACTIVATE);
bool show_window(Window* w, int cmd);
// Hides a window where it is: the WINDOWPOS pair with SWP_HIDEWINDOW, no WM_SHOWWINDOW.
void hide_in_place(Window* w);
void bring_to_top(Window* w);
void activate_window(Window* w, int how);
void set_focus(Window* w);
bool enable_window(Window* w, bool enable);
bool is_enabled_for_input(const Window* w);
void set_window_text(Window* w, std::string text);
Window* window_from_point(int x, int y);
Window* child_from_point(Window* parent, int x, int y);
// WM_PARENTNOTIFY from a child to its parent and on up: `event` (WM_CREATE, WM_DESTROY, a button
// going down) in wParam and `lp` as each event has it.
void notify_parents(Window* child, UINT event, LPARAM lp);
// What lies under a child at a screen point: a sibling behind it there, else its parent.
Window* window_under(const Window* child, int x, int y);
// Where a window shows (visible_region.cpp): `area` (screen pixels) less what windows in front of
// it or of its parents cover, inside its parents' client areas and the screen; less its children's
// boxes too with `without_children`. visible_region is that of its whole box or its client area.
Region visible_part(const Window* w, const Box& area, bool without_children);
Region visible_region(const Window* w, bool client_only);
Box client_rect_of(const Window* w);  // client area in its own coordinates
// WM_SIZE with the client area's size and the kind of size, WM_MOVE with its place in the
// parent's client area (the screen's for a top-level window): at creation and, for what changed,
// in DefWindowProc's WM_WINDOWPOSCHANGED.
void send_size(Window* w);
void send_move(Window* w);
void compute_client(Window* w);

// --- messages (messages.cpp) ------------------------------------------------------------------
// Sends a message: at once to a window of this thread's task; to another task's window on that
// task's thread, waiting for the reply.
LRESULT send_message(Window* w, UINT msg, WPARAM wp, LPARAM lp);
// The same, for a caller that has checked that it holds the turn (SendMessage's own call did).
LRESULT send_message_holding_turn(Window* w, UINT msg, WPARAM wp, LPARAM lp);
// The messages other tasks sent to this thread's task, each answered in turn; whether any were.
// `waiting_for_messages`: the task waits in GetMessage or a modal loop, so after a reply the
// session may give it its turn for its own messages (else it waits for a reply of its own).
bool receive_sent_messages(bool waiting_for_messages);
LRESULT call_window_proc(WINDOWPROC proc, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
bool post_message(Window* w, UINT msg, WPARAM wp, LPARAM lp);
// RegisterWindowMessage without its call: the id of a name (0 when every id is taken).
UINT register_window_message(const char* name);
void post_quit(int code);
// The next message for the current task; false when it is WM_QUIT. Runs the input source when
// nothing is left to deliver. Input to a disabled window (the owner of a modal box) is dropped.
// A modal loop passes `on_idle`, called once each time the queue is found empty before waiting
// (where it sends WM_ENTERIDLE).
// `filter`: GetMessage's window and range; WM_QUIT comes whatever they are.
bool next_message(MSG& out, const std::function<void()>& on_idle = {}, const MessageFilter& filter = {});
// Looks once, in Windows' order (posted, quit, input, paint, timers), for the task's next message
// that the filter lets through; `remove` takes it (PeekMessage's PM_REMOVE, GetMessage).
bool look_for_message(MSG& out, const MessageFilter& filter, bool remove);
// PeekMessage: a look for a message, and when there is none the others' turn (`yield`; without
// it only the input's) and a second look. `remove`: PM_REMOVE.
bool peek_message(MSG& out, const MessageFilter& filter, bool remove, bool yield);
// WaitMessage: returns once the task has a message to take (false: none will come).
bool wait_for_message();
// The message the task took last, for GetMessageTime and GetMessagePos.
void remember_taken(const MSG& m);
// The task gives up its turn: PeekMessage found nothing (`alone`: PM_NOYIELD, no other task runs
// first), or Yield. Messages sent to it meanwhile are answered.
void poll_pause(bool alone);
void yield_pause();
// ReplyMessage: answers the message another task sent, which the task is working on, and lets
// the sender run on; false when there is none, or it was answered already.
bool reply_early(LRESULT result);
// Whether the task is working on a message another task sent (InSendMessage).
bool answering_other_task();
// A timer's callback (TIMERPROC) for its WM_TIMER, traced by its exported name.
void call_timer_proc(FARPROC proc, HWND hwnd, UINT id, DWORD time);
bool translate_message(const MSG& m);
LRESULT dispatch_message(const MSG& m);
void queue_input(const InputEvent& e);
// Which task an input event goes to (the window under the mouse, or the one with the focus).
HTASK input_owner(const InputEvent& e);
// The tasks that have a message to take as they wait for one (posted, quit, input, a window to
// paint, a timer due), each once and in no order. Found from the queues and windows that may have
// something (tasks_with_work.cpp), so that it costs the same however many tasks run.
std::vector<HTASK> tasks_with_work();
// Drops input at the head of the queue that no task takes (a click on the desktop).
bool drop_unowned_input();
// A task has ended: its windows go, without messages, and its queue with them.
void end_task_windows(HTASK task);
HTASK current_task_handle();

// --- painting (painting.cpp) ------------------------------------------------------------------
void invalidate(Window* w, const Box* client_box, bool erase);
void invalidate_screen_area(const Box& screen_box, const Window* except);
HDC begin_paint(Window* w, PAINTSTRUCT& ps);
void end_paint(Window* w, const PAINTSTRUCT& ps);
void update_window(Window* w);
// What showing a window does at once: WM_NCPAINT for its frame, WM_ERASEBKGND for its client area
// (left pending when the procedure erases nothing); WM_PAINT is left to UpdateWindow.
void paint_frame_and_erase(Window* w);
bool needs_paint(const Window* w);
// The frame of a window, or the title of an icon, painted by the system at once.
void paint_frame(Window* w);
// An icon's title leaves the screen (its window moved, went, or took another title).
void forget_icon_title(Window* w);
// What paints a window's client area: WM_PAINT, or for an icon whose class has one, WM_PAINTICON
// (erasing with WM_ICONERASEBKGND, not WM_ERASEBKGND); the program of a class without an icon
// paints its icon itself.
UINT paint_message(const Window* w);
UINT erase_message(const Window* w);
void paint_desktop(const Region& area);
HDC get_window_dc(Window* w, bool client);
bool erase_background(Window* w, HDC hdc);

// --- default handling (defwindowproc.cpp; the frame's geometry is frame.h's) ---------------------
LRESULT default_window_proc(Window* w, UINT msg, WPARAM wp, LPARAM lp);
int system_metric(int index);

}  // namespace win16
