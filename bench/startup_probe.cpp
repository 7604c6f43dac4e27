// Starts a program and reports how long it takes until its first top-level window (of 16 by 16 pixels at
// least) is mapped and shows
// painted pixels, the processor time its threads have used by then (which a busy machine disturbs less
// than the wall time), and the program's peak memory (VmHWM) half a second later, once start-up has
// settled.
// Needs an X server whose root window is black (Xvfb -br): a window counts as painted once any of its
// pixels is not black.
//
// Usage: startup_probe PROGRAM [ARGS...]   prints "first_paint_ms=<ms> peak_kib=<KiB> cpu_ms=<ms>"
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using Clock = std::chrono::steady_clock;

long PeakMemoryKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// The processor time used so far by all threads of the process, from the scheduler's nanosecond counts.
double ProcessorMilliseconds(pid_t pid)
{
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    double total = 0;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double runNanoseconds = 0;
        if (schedstat >> runNanoseconds)
            total += runNanoseconds / 1e6;
    }
    return total;
}

bool ShowsPaint(Display* display, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    // Only the part of the window on the screen can be read: a window larger than the screen fails whole.
    int left = 0;
    int top = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, attributes.root, 0, 0, &left, &top, &child);
    const int width = std::min(attributes.width, WidthOfScreen(attributes.screen) - std::max(left, 0));
    const int height = std::min(attributes.height, HeightOfScreen(attributes.screen) - std::max(top, 0));
    if (width <= 0 || height <= 0)
        return false;
    XImage* image = XGetImage(display, window, std::max(-left, 0), std::max(-top, 0), width, height, AllPlanes, ZPixmap);
    if (!image) return false;
    bool painted = false;
    for (int y = 0; y < image->height && !painted; y += 2)
        for (int x = 0; x < image->width && !painted; x += 2)
            painted = (XGetPixel(image, x, y) & 0xffffff) != 0;
    XDestroyImage(image);
    return painted;
}

// Whether a mapped window is one a user sees: some programs map a 1 by 1 helper window first.
bool IsWindowOfSomeSize(Display* display, Window window)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.width >= 16 && attributes.height >= 16;
}

int IgnoreErrors(Display*, XErrorEvent*)
{
    return 0;   // a window may vanish between its MapNotify and the image request
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    const auto deadline = start + std::chrono::seconds(30);
    Window mapped = 0;
    bool painted = false;
    while (!painted && Clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !mapped && event.xmap.event == root && !event.xmap.override_redirect
                && IsWindowOfSomeSize(display, event.xmap.window))
                mapped = event.xmap.window;
        }
        painted = mapped && ShowsPaint(display, mapped);
        if (!painted) std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    const auto elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const double processor = ProcessorMilliseconds(child);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const long peak = PeakMemoryKib(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    if (!painted) {
        std::fprintf(stderr, "%s: no painted window within 30 s (%s)\n", argv[1], mapped ? "a window was mapped" : "no window was mapped");
        return 1;
    }
    std::printf("first_paint_ms=%.1f peak_kib=%ld cpu_ms=%.1f\n", elapsed, peak, processor);
    return 0;
}
