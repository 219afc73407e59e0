#pragma once

#include <cstdio>
#include <string>

#include <sys/types.h>

/// An X server of its own, which is this process's display for as long as it lives.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

    /// Runs xdotool on the window with this title, once that is shown. `%1` in the commands stands for the window.
    static std::string Drive(const std::string& title, const std::string& commands);
    /// Asks as a window manager does when its close button is pressed.
    static void CloseWindow(const std::string& title);
    /// Leaves no window with the focus.
    static void TakeFocus();
    /// Takes the focus from the window and gives it back, that many times over.
    static void FlickFocus(const std::string& title, int times);

private:
    FILE* stream = nullptr;
    pid_t server = 0;
};

/// Runs a shell command to its end.
struct Command {
    explicit Command(const std::string& line);

    std::string output;
    int status = 0;
};
