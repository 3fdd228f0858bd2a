// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program on the X display and measures, from outside, when its first window is mapped,
// when the first frame is painted into it (the X damage extension reports the drawing), the CPU
// time the program has used by then, and, once it has settled, its resident memory, its threads
// and the CPU time it uses while idle. Prints one line of name=value figures.
//   startup_probe <settle seconds> <idle seconds> <program> [arguments...]
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// CPU time of every thread of the process, in ms: the scheduler's nanosecond counts where the
// kernel has them, else the clock ticks of /proc/pid/stat (which also count ended threads).
double cpuMs(pid_t pid)
{
    double ns = 0;
    bool any = false;
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            if (e->d_name[0] == '.')
                continue;
            if (FILE* f = std::fopen((dir + "/" + e->d_name + "/schedstat").c_str(), "r")) {
                unsigned long long run = 0;
                if (std::fscanf(f, "%llu", &run) == 1) {
                    ns += double(run);
                    any = true;
                }
                std::fclose(f);
            }
        }
        closedir(d);
    }
    if (any)
        return ns / 1e6;
    FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
    if (!f)
        return -1;
    char buf[4096];
    const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    buf[n] = 0;
    const char* p = std::strrchr(buf, ')');
    unsigned long utime = 0, stime = 0;
    if (!p || std::sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime) != 2)
        return -1;
    return double(utime + stime) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

long statusField(pid_t pid, const char* name)
{
    FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
    if (!f)
        return -1;
    char line[256];
    long value = -1;
    const size_t len = std::strlen(name);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, name, len) == 0 && line[len] == ':')
            value = std::strtol(line + len + 1, nullptr, 10);
    std::fclose(f);
    return value;
}

bool intersects(const XRectangle& a, int x, int y, int w, int h)
{
    return a.x < x + w && x < a.x + a.width && a.y < y + h && y < a.y + a.height;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: startup_probe <settle s> <idle s> <program> [arguments...]\n");
        return 2;
    }
    const double settle = std::atof(argv[1]);
    const double idle = std::atof(argv[2]);
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(dpy, &damageEvent, &damageError)) {
        std::fprintf(stderr, "the X server has no damage extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    // Damage on the root window reports drawing into every window on it.
    XDamageCreate(dpy, root, XDamageReportRawRectangles);
    XSync(dpy, False);

    const double start = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[3], argv + 3);
        std::perror("exec");
        _exit(127);
    }

    Window window = 0;
    int wx = 0, wy = 0, ww = 0, wh = 0;
    double mapped = -1, painted = -1, cpuAtPaint = -1;
    pollfd pfd{ConnectionNumber(dpy), POLLIN, 0};
    while (painted < 0 && nowMs() - start < 30000) {
        if (!XPending(dpy)) {
            poll(&pfd, 1, 100);
            continue;
        }
        XEvent e;
        XNextEvent(dpy, &e);
        if (e.type == MapNotify && !window && !e.xmap.override_redirect) {
            mapped = nowMs() - start;
            window = e.xmap.window;
            XWindowAttributes a;
            if (XGetWindowAttributes(dpy, window, &a)) {
                wx = a.x;
                wy = a.y;
                ww = a.width;
                wh = a.height;
            }
        } else if (e.type == damageEvent + XDamageNotify && window) {
            const auto* d = reinterpret_cast<XDamageNotifyEvent*>(&e);
            if (intersects(d->area, wx, wy, ww, wh)) {
                painted = nowMs() - start;
                cpuAtPaint = cpuMs(pid);
            }
        }
    }
    int status = 0;
    if (painted < 0) {
        std::fprintf(stderr, "no painted window within 30 s\n");
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return 1;
    }
    // At the menu: the start's animations are over.
    while (nowMs() - start < settle * 1000)
        usleep(20000);
    const long rss = statusField(pid, "VmRSS");
    const long threads = statusField(pid, "Threads");
    const double before = cpuMs(pid);
    usleep(useconds_t(idle * 1e6));
    const double idleCpu = cpuMs(pid) - before;
    const bool alive = waitpid(pid, &status, WNOHANG) == 0;
    kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
    if (!alive) {
        std::fprintf(stderr, "the program ended by itself\n");
        return 1;
    }
    std::printf("map_ms=%.1f paint_ms=%.1f cpu_ms=%.1f rss_kb=%ld idle_cpu_ms=%.1f threads=%ld\n", mapped, painted,
                cpuAtPaint, rss, idleCpu, threads);
    XCloseDisplay(dpy);
    return 0;
}
