// frame-watch: watches an X display from outside the program on it, frame by frame, and times
// what a user sees. The bench scripts build it with the compiler alone (see frame-watch.sh).
//
//   frame-watch tap X Y MS LEFT TOP WIDTH HEIGHT
//       A press and release of the first button at (X, Y), sent through XTest, then every
//       change of the screen for MS milliseconds. Prints when the screen first changed, when the
//       rectangle (the stage's page area) first showed the page it showed at the end, and how
//       many frames before that had nothing drawn on the rectangle (one colour: an empty stage).
//       With FRAME_WATCH_FRAMES=FOLDER in the environment, each frame is kept there as a
//       picture (frame-NNN.ppm, a quarter of the screen's width and height) to look at.
//   frame-watch start MS -- PROGRAM [ARGUMENTS...]
//       Starts the program and prints when the screen first showed content: a frame of which
//       half is neither as before the start nor near white, the colour of an empty stage or
//       window (kept as first-content.ppm in FRAME_WATCH_FRAMES, where that is set).
//
// Times are milliseconds from the X event (or the program's start) to the first poll that saw
// the frame; a poll of the whole screen takes about a millisecond on Xvfb.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>

#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Every fourth pixel of every fourth row: enough to tell frames apart and compare them.
constexpr int kStep = 4;

struct Frame
{
    double ms = 0;
    std::vector<uint32_t> pixels;
};

class Screen
{
public:
    Screen()
    {
        _display = XOpenDisplay(nullptr);
        if (!_display)
            return;
        const int screen = DefaultScreen(_display);
        _root = RootWindow(_display, screen);
        _width = DisplayWidth(_display, screen);
        _height = DisplayHeight(_display, screen);
        if (!XShmQueryExtension(_display))
            return;
        _image = XShmCreateImage(_display, DefaultVisual(_display, screen), DefaultDepth(_display, screen), ZPixmap,
                                 nullptr, &_segment, _width, _height);
        if (!_image)
            return;
        _segment.shmid = shmget(IPC_PRIVATE, size_t(_image->bytes_per_line) * _height, IPC_CREAT | 0600);
        _segment.shmaddr = _image->data = static_cast<char *>(shmat(_segment.shmid, nullptr, 0));
        _segment.readOnly = False;
        _attached = XShmAttach(_display, &_segment);
        XSync(_display, False);
        shmctl(_segment.shmid, IPC_RMID, nullptr);  // freed once both sides let go
    }
    ~Screen()
    {
        if (_attached)
            XShmDetach(_display, &_segment);
        if (_image) {
            shmdt(_segment.shmaddr);
            _image->data = nullptr;
            XDestroyImage(_image);
        }
        if (_display)
            XCloseDisplay(_display);
    }
    Screen(const Screen &) = delete;
    Screen &operator=(const Screen &) = delete;

    bool isReady() const { return _attached; }
    int sampledWidth() const { return (_width + kStep - 1) / kStep; }

    std::vector<uint32_t> grab()
    {
        std::vector<uint32_t> sampled;
        if (!XShmGetImage(_display, _root, _image, 0, 0, AllPlanes))
            return sampled;
        sampled.reserve(size_t(_width / kStep + 1) * size_t(_height / kStep + 1));
        for (int y = 0; y < _height; y += kStep) {
            const auto *row = reinterpret_cast<const uint32_t *>(_image->data + size_t(y) * _image->bytes_per_line);
            for (int x = 0; x < _width; x += kStep)
                sampled.push_back(row[x] & 0xffffffu);
        }
        return sampled;
    }

    void tap(int x, int y)
    {
        XTestFakeMotionEvent(_display, -1, x, y, CurrentTime);
        XTestFakeButtonEvent(_display, 1, True, CurrentTime);
        XTestFakeButtonEvent(_display, 1, False, CurrentTime);
        XFlush(_display);
    }

    void movePointer(int x, int y)
    {
        XTestFakeMotionEvent(_display, -1, x, y, CurrentTime);
        XSync(_display, False);
    }

private:
    Display *_display = nullptr;
    Window _root = 0;
    int _width = 0;
    int _height = 0;
    XImage *_image = nullptr;
    XShmSegmentInfo _segment{};
    bool _attached = false;
};

void savePicture(const std::string &file, const std::vector<uint32_t> &pixels, int width)
{
    FILE *out = std::fopen(file.c_str(), "wb");
    if (!out)
        return;
    std::fprintf(out, "P6\n%d %zu\n255\n", width, pixels.size() / size_t(width));
    for (uint32_t pixel : pixels) {
        const unsigned char rgb[3] = {static_cast<unsigned char>(pixel >> 16), static_cast<unsigned char>(pixel >> 8),
                                      static_cast<unsigned char>(pixel)};
        std::fwrite(rgb, 1, 3, out);
    }
    std::fclose(out);
}

// The share of pixels of the commonest colour: 1 for an empty stage.
double oneColourShare(const std::vector<uint32_t> &pixels)
{
    std::unordered_map<uint32_t, size_t> counts;
    size_t most = 0;
    for (uint32_t pixel : pixels)
        most = std::max(most, ++counts[pixel]);
    return pixels.empty() ? 1.0 : double(most) / double(pixels.size());
}

int channelDistance(uint32_t a, uint32_t b)
{
    int largest = 0;
    for (int shift = 0; shift < 24; shift += 8)
        largest = std::max(largest, std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
    return largest;
}

double sameShare(const std::vector<uint32_t> &a, const std::vector<uint32_t> &b)
{
    if (a.size() != b.size() || a.empty())
        return 0;
    size_t same = 0;
    for (size_t i = 0; i < a.size(); ++i)
        same += channelDistance(a[i], b[i]) <= 8 ? 1 : 0;
    return double(same) / double(a.size());
}

// A frame of one colour but for a few pixels (a cursor, an edge): nothing drawn on it.
constexpr double kEmptyShare = 0.97;
// A frame that shows the page: all but a little of it (a blinking button, a moving glow) as at the end.
constexpr double kPageShare = 0.95;
// How much more of the area may still be as before than at the end, for a frame that shows the page.
constexpr double kLeftOver = 0.02;

// Half the screen drawn on: a picture shown, not an empty window or stage.
constexpr double kContentShare = 0.5;

bool isNearWhite(uint32_t pixel)
{
    return ((pixel >> 16) & 0xff) >= 0xe0 && ((pixel >> 8) & 0xff) >= 0xe0 && (pixel & 0xff) >= 0xe0;
}

double drawnShare(const std::vector<uint32_t> &pixels, const std::vector<uint32_t> &before)
{
    if (pixels.size() != before.size() || pixels.empty())
        return 0;
    size_t drawn = 0;
    for (size_t i = 0; i < pixels.size(); ++i)
        drawn += !isNearWhite(pixels[i]) && channelDistance(pixels[i], before[i]) > 8 ? 1 : 0;
    return double(drawn) / double(pixels.size());
}

// Every distinct frame until the time is up.
std::vector<Frame> watch(Screen &screen, Clock::time_point start, double forMs, std::vector<uint32_t> last)
{
    std::vector<Frame> frames;
    while (msSince(start) < forMs) {
        std::vector<uint32_t> pixels = screen.grab();
        const double at = msSince(start);
        if (pixels != last) {
            last = pixels;
            frames.push_back({at, std::move(pixels)});
        }
    }
    return frames;
}

// The part of the sampled frame inside a rectangle of the screen.
struct Area
{
    int left = 0, top = 0, width = 0, height = 0;
};

std::vector<uint32_t> inside(const std::vector<uint32_t> &pixels, int sampledWidth, const Area &area)
{
    std::vector<uint32_t> part;
    const int rows = int(pixels.size()) / sampledWidth;
    for (int y = area.top / kStep; y < std::min(rows, (area.top + area.height) / kStep); ++y)
        for (int x = area.left / kStep; x < std::min(sampledWidth, (area.left + area.width) / kStep); ++x)
            part.push_back(pixels[size_t(y) * size_t(sampledWidth) + size_t(x)]);
    return part;
}

int tap(int x, int y, double forMs, const Area &area)
{
    Screen screen;
    if (!screen.isReady()) {
        std::fprintf(stderr, "frame-watch: no X display with the shared-memory extension\n");
        return 1;
    }
    const int width = screen.sampledWidth();
    const std::vector<uint32_t> before = screen.grab();
    const Clock::time_point start = Clock::now();
    screen.tap(x, y);
    const std::vector<Frame> frames = watch(screen, start, forMs, before);
    if (frames.empty()) {
        std::printf("no change within %.0f ms\n", forMs);
        return 2;
    }
    if (const char *folder = std::getenv("FRAME_WATCH_FRAMES"))
        for (size_t i = 0; i < frames.size(); ++i)
            savePicture(std::string(folder) + "/frame-" + std::to_string(1000 + i).substr(1) + ".ppm",
                        frames[i].pixels, width);
    // The page is in view once as little of the area is left as before as at the end: a page
    // often fades something in over itself (a notice, its bar's buttons), so "as at the end"
    // alone would time the fade.
    const std::vector<uint32_t> areaBefore = inside(before, width, area);
    const std::vector<uint32_t> areaAtEnd = inside(frames.back().pixels, width, area);
    const double endAsBefore = sameShare(areaAtEnd, areaBefore);
    double pageAt = -1;
    int emptyFrames = 0;
    for (const Frame &frame : frames) {
        const std::vector<uint32_t> shown = inside(frame.pixels, width, area);
        const double empty = oneColourShare(shown);
        const double asBefore = sameShare(shown, areaBefore);
        const double asAtEnd = sameShare(shown, areaAtEnd);
        const bool isEmpty = empty >= kEmptyShare;
        const bool isPage = !isEmpty && (asAtEnd >= kPageShare || asBefore <= endAsBefore + kLeftOver);
        if (isEmpty && pageAt < 0)
            ++emptyFrames;
        std::printf("frame %8.1f ms: %5.1f%% as before, %5.1f%% as at the end, %5.1f%% one colour%s\n", frame.ms,
                    100 * asBefore, 100 * asAtEnd, 100 * empty,
                    isEmpty ? "  EMPTY" : (isPage && pageAt < 0 ? "  PAGE" : ""));
        if (isPage && pageAt < 0)
            pageAt = frame.ms;
    }
    std::printf("first change: %.1f ms\n", frames.front().ms);
    std::printf("page shown: %.1f ms\n", pageAt);
    std::printf("empty frames before the page: %d\n", emptyFrames);
    return 0;
}

int start(double forMs, char **command)
{
    Screen screen;
    if (!screen.isReady()) {
        std::fprintf(stderr, "frame-watch: no X display with the shared-memory extension\n");
        return 1;
    }
    screen.movePointer(0, 0);
    std::vector<uint32_t> last = screen.grab();
    const std::vector<uint32_t> before = last;
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(command[0], command);
        std::perror("frame-watch: exec");
        _exit(127);
    }
    double contentAt = -1;
    while (msSince(start) < forMs && contentAt < 0) {
        std::vector<uint32_t> pixels = screen.grab();
        const double at = msSince(start);
        if (pixels == last)
            continue;
        last = std::move(pixels);
        if (drawnShare(last, before) >= kContentShare)
            contentAt = at;
    }
    if (const char *folder = std::getenv("FRAME_WATCH_FRAMES"); folder && contentAt >= 0)
        savePicture(std::string(folder) + "/first-content.ppm", last, screen.sampledWidth());
    std::printf("first content: %.1f ms\n", contentAt);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return contentAt < 0 ? 2 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 9 && std::strcmp(argv[1], "tap") == 0)
        return tap(std::atoi(argv[2]), std::atoi(argv[3]), std::atof(argv[4]),
                   {std::atoi(argv[5]), std::atoi(argv[6]), std::atoi(argv[7]), std::atoi(argv[8])});
    if (argc >= 5 && std::strcmp(argv[1], "start") == 0 && std::strcmp(argv[3], "--") == 0)
        return start(std::atof(argv[2]), argv + 4);
    std::fprintf(stderr, "usage: frame-watch tap X Y MS LEFT TOP WIDTH HEIGHT | frame-watch start MS -- PROGRAM [ARGUMENTS...]\n");
    return 64;
}
