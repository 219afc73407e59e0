/*
 * Gives the process an X display of its own and plays the part of user and window manager on it.
 * The constructor starts Xvfb and sets DISPLAY, which the static helpers then use, so they need a
 * living VirtualDisplay. Input goes through xdotool, while close requests and focus changes go
 * straight through Xlib.
 */
#include "VirtualDisplay.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <X11/Xlib.h>
#include <sys/wait.h>

namespace {

std::string ReadLine(FILE* stream) {
    std::string line;
    for (int c = 0; (c = std::fgetc(stream)) != EOF && c != '\n';) line += char(c);
    return line;
}

}  // namespace

Command::Command(const std::string& line) {
    FILE* stream = popen(line.c_str(), "r");
    // The output is drained before pclose waits, since a command with more to say than the pipe
    // holds would otherwise not finish.
    for (int c = 0; (c = std::fgetc(stream)) != EOF;) output += char(c);
    const int result = pclose(stream);
    status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
}

VirtualDisplay::VirtualDisplay() {
    // The server prints the number of a free display when it is ready.
    stream = popen("echo $$; exec Xvfb -displayfd 1 -screen 0 800x600x24 -nolisten tcp -noreset 2>/dev/null", "r");
    // popen does not tell the process id, so the shell prints its own first; exec keeps that id
    // for Xvfb.
    server = std::stoi(ReadLine(stream));
    const std::string number = ReadLine(stream);
    if (number.empty()) throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", (":" + number).c_str(), 1);
    // Either variable could lead SDL to another video driver than X11.
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("DISPLAY");
    // The signal comes first because pclose waits for the server to end.
    kill(server, SIGTERM);
    pclose(stream);
}

std::string VirtualDisplay::Drive(const std::string& title, const std::string& commands) {
    // The commands are chained to the search and act on the window it found. With none, xdotool
    // prints the window's id, which CloseWindow and FlickFocus read.
    const Command xdotool("timeout 60 xdotool search --sync --onlyvisible --name '" + title + "' " + commands);
    if (xdotool.status != 0) throw std::runtime_error("xdotool failed: " + commands);
    return xdotool.output;
}

void VirtualDisplay::CloseWindow(const std::string& title) {
    XEvent event{};
    event.xclient.window = std::stoul(Drive(title, ""));
    Display* display = XOpenDisplay(nullptr);
    event.xclient.type = ClientMessage;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XCloseDisplay(display);
}

void VirtualDisplay::TakeFocus() {
    Display* display = XOpenDisplay(nullptr);
    XSetInputFocus(display, None, RevertToNone, CurrentTime);
    XCloseDisplay(display);
}

void VirtualDisplay::FlickFocus(const std::string& title, int times) {
    const Window window = std::stoul(Drive(title, ""));
    Display* display = XOpenDisplay(nullptr);
    // Even turns take the focus and odd ones give it back, so the last turn leaves it with the
    // window.
    for (int i = 0; i < 2 * times; ++i) XSetInputFocus(display, i % 2 ? window : None, RevertToNone, CurrentTime);
    XCloseDisplay(display);
}
