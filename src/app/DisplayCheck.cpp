/*
 * Decides, before the application object exists, whether Qt's platform will find a display.
 * Headless platforms always pass, xcb and wayland are tested against their own server, and with
 * any other platform setting either server will do. libxcb is loaded at run time, so the program
 * does not link to it, and the X test really connects. The Wayland test only looks for the socket.
 */
#include "app/DisplayCheck.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace {
// Platforms that never need a display server.
bool isHeadlessPlatform(const QByteArray &platform)
{
    static const QByteArrayList headless = {"offscreen", "minimal", "vnc", "linuxfb", "eglfs", "vkkhrdisplay"};
    // Options may follow a colon: "offscreen:fontengine=freetype" is looked up as "offscreen". An
    // unset variable gives an empty name, which matches no entry.
    const QByteArray name = platform.split(':').first();
    return headless.contains(name);
}

// Connects to the X server named by DISPLAY with the system's libxcb, as the
// xcb platform would, and disconnects again.
bool x11DisplayReachable()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    void *xcb = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!xcb)
        return false;
    using Connect = void *(*)(const char *, int *);
    using HasError = int (*)(void *);
    using Disconnect = void (*)(void *);
    auto connect = reinterpret_cast<Connect>(dlsym(xcb, "xcb_connect"));
    auto hasError = reinterpret_cast<HasError>(dlsym(xcb, "xcb_connection_has_error"));
    auto disconnect = reinterpret_cast<Disconnect>(dlsym(xcb, "xcb_disconnect"));
    bool reachable = false;
    if (connect && hasError && disconnect) {
        // A null name makes xcb use DISPLAY. The connection is closed at once, because only
        // whether it succeeded matters.
        void *connection = connect(nullptr, nullptr);
        reachable = connection && hasError(connection) == 0;
        if (connection)
            disconnect(connection);
    }
    dlclose(xcb);
    return reachable;
}

bool waylandDisplayReachable()
{
    const QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty())
        return false;
    // A relative WAYLAND_DISPLAY such as "wayland-0" names a socket inside XDG_RUNTIME_DIR.
    const QString socket = QDir::isAbsolutePath(display)
                               ? display
                               : qEnvironmentVariable("XDG_RUNTIME_DIR") + QLatin1Char('/') + display;
    return QFileInfo(socket).exists();
}
} // namespace

namespace DisplayCheck {

bool displayAvailable()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (isHeadlessPlatform(platform))
        return true;
    if (platform.startsWith("xcb"))
        return x11DisplayReachable();
    if (platform.startsWith("wayland"))
        return waylandDisplayReachable();
    return waylandDisplayReachable() || x11DisplayReachable();
}

QString missingDisplayMessage()
{
    return QStringLiteral("fablewick: no display to open the window on; run it with QT_QPA_PLATFORM=offscreen "
                          "or under xvfb-run (xvfb-run scripts/run)");
}

} // namespace DisplayCheck
