/*
 * Looks through the kernel's event devices for a joystick and reads it as a game controller. The
 * first device that fits hands its file descriptor to the controller, which closes it at the end.
 * Button codes and axis ranges are read once at construction; after that each poll drains the
 * waiting events into stored axis values and button flags and builds the whole state from them.
 * Acquire has to succeed before a poll gives anything.
 */
#include "evdevcontroller.h"
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <linux/input.h>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>
#include <vector>

namespace {
// The order matches EAxis, since one index serves this table, m_axes and HasAxis.
constexpr int kAxisCodes[] = {ABS_X, ABS_Y, ABS_Z, ABS_RZ};
// Joystick and game-pad buttons, in the order the interface numbers them.
constexpr int kFirstButton = BTN_JOYSTICK, kLastButton = BTN_THUMBR;

// With 64-bit words, BTN_JOYSTICK (0x120, or 288) is bit 32 of word 4. A bit past the end of the
// vector counts as absent.
bool TestBit(const std::vector<unsigned long>& bits, int bit) {
    const size_t per = 8 * sizeof(unsigned long);
    return size_t(bit) / per < bits.size() && (bits[size_t(bit) / per] >> (size_t(bit) % per)) & 1ul;
}

std::vector<unsigned long> Bits(int fd, int type, int count) {
    // The count is the highest bit number, and the extra word makes room for that bit: KEY_MAX,
    // 767, gives 767 / 64 + 1 = 12 words. A failed query leaves all bits clear, as if the device
    // had nothing of that type.
    std::vector<unsigned long> bits(size_t(count) / (8 * sizeof(unsigned long)) + 1);
    if (::ioctl(fd, EVIOCGBIT(type, int(bits.size() * sizeof(unsigned long))), bits.data()) < 0) bits.assign(bits.size(), 0);
    return bits;
}

class CEventJoystick : public CGameController {
public:
    // The descriptor must be non-blocking, because Poll reads until the kernel answers EAGAIN.
    explicit CEventJoystick(int fd) : m_fd(fd) {
        const std::vector<unsigned long> abs = Bits(fd, EV_ABS, ABS_MAX);
        for (int i = 0; i < 4; ++i) {
            m_axes[i].present = TestBit(abs, kAxisCodes[i]);
            input_absinfo info{};
            if (m_axes[i].present && ::ioctl(fd, EVIOCGABS(kAxisCodes[i]), &info) == 0) {
                m_axes[i].min = info.minimum;
                m_axes[i].max = info.maximum;
                // Events report changes only, so the starting value is needed for a stick that has
                // not moved yet.
                m_axes[i].value = info.value;
            }
        }
        const std::vector<unsigned long> keys = Bits(fd, EV_KEY, KEY_MAX);
        // A button's place in this list becomes its index in the state, so codes the device lacks
        // leave no gaps. The limit of 128 is the size of the state's button array.
        for (int code = kFirstButton; code <= kLastButton && m_buttons.size() < 128; ++code)
            if (TestBit(keys, code)) m_buttons.push_back(code);
    }
    ~CEventJoystick() override {
        Unacquire();
        ::close(m_fd);
    }
    bool HasAxis(EAxis axis) const override { return m_axes[axis].present; }
    bool Acquire() override {
        if (!m_grabbed) m_grabbed = ::ioctl(m_fd, EVIOCGRAB, 1) == 0;
        return m_grabbed;
    }
    void Unacquire() override {
        if (m_grabbed) ::ioctl(m_fd, EVIOCGRAB, 0);
        m_grabbed = false;
    }
    bool Poll(CGameControllerState& state) override {
        if (!m_grabbed) return false;
        input_event events[64];
        for (;;) {
            // One read takes up to 64 events, and the loop goes on until the queue is empty, so
            // the state is built from the latest values.
            const ssize_t n = ::read(m_fd, events, sizeof events);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && errno == EAGAIN) break;
            if (n <= 0) return false;  // the device went away
            for (size_t i = 0; i < size_t(n) / sizeof(input_event); ++i) Take(events[i]);
        }
        // Starting from a cleared state keeps buttons released since the caller's last poll from
        // staying held.
        state = CGameControllerState();
        state.x = Scaled(0);
        state.y = Scaled(1);
        state.z = Scaled(2);
        state.rz = Scaled(3);
        for (size_t b = 0; b < m_buttons.size(); ++b)
            if (m_held.size() > b && m_held[b]) state.buttons[b] = 0x80;
        return true;
    }

private:
    struct Axis {
        bool present = false;
        int min = 0, max = 0, value = 0;
    };
    void Take(const input_event& e) {
        if (e.type == EV_ABS) {
            for (int i = 0; i < 4; ++i)
                if (e.code == kAxisCodes[i]) m_axes[i].value = e.value;
        } else if (e.type == EV_KEY) {
            auto it = std::find(m_buttons.begin(), m_buttons.end(), int(e.code));
            if (it == m_buttons.end()) return;
            m_held.resize(m_buttons.size(), false);
            // The kernel sends 1 for a press, 2 for a repeat and 0 for a release, so a repeat
            // keeps the button held.
            m_held[size_t(it - m_buttons.begin())] = e.value != 0;
        }
    }
    long Scaled(int i) const {
        const Axis& a = m_axes[i];
        // An empty range, as left by a failed range query, reads as centred and avoids a division
        // by zero.
        if (!a.present || a.max <= a.min) return 0;
        // For a range of 0 to 255, 0 gives -1000, 255 gives 1000 and 128 gives 3.9, rounded to 4.
        const double v = (double(a.value) - a.min) * 2000.0 / (double(a.max) - a.min) - 1000.0;
        return std::clamp(long(std::lround(v)), -1000l, 1000l);
    }

    int m_fd;
    bool m_grabbed = false;
    Axis m_axes[4];
    std::vector<int> m_buttons;
    std::vector<bool> m_held;
};

std::vector<std::string> EventDevices() {
    std::vector<std::pair<int, std::string>> found;
    if (DIR* dir = ::opendir("/dev/input")) {
        while (const dirent* entry = ::readdir(dir)) {
            int number;
            char rest;
            // The trailing %c picks up any extra text: "event12" converts one item and is taken,
            // "event12x" converts two and is skipped.
            if (std::sscanf(entry->d_name, "event%d%c", &number, &rest) == 1)
                found.emplace_back(number, std::string("/dev/input/") + entry->d_name);
        }
        ::closedir(dir);
    }
    // Sorting by number puts event2 before event10, which sorting by name would reverse.
    std::sort(found.begin(), found.end());
    std::vector<std::string> paths;
    for (auto& f : found) paths.push_back(f.second);
    return paths;
}
}  // namespace

std::unique_ptr<CGameController> OpenFirstEventJoystick() {
    for (const std::string& path : EventDevices()) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        const std::vector<unsigned long> abs = Bits(fd, EV_ABS, ABS_MAX);
        const std::vector<unsigned long> keys = Bits(fd, EV_KEY, KEY_MAX);
        bool buttons = false;
        for (int code = kFirstButton; code <= kLastButton && !buttons; ++code) buttons = TestBit(keys, code);
        // From here the controller owns the descriptor; a device that does not fit is closed
        // below.
        if (TestBit(abs, ABS_X) && TestBit(abs, ABS_Y) && buttons) return std::make_unique<CEventJoystick>(fd);
        ::close(fd);
    }
    return nullptr;
}
