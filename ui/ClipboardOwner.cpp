#include "ui/ClipboardOwner.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <xcb/xcb.h>

#include "ui/WaylandClipboardOwner.h"

namespace zq {

namespace {

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* connection, const std::string& name)
{
    const ReplyPointer<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.c_str()),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

} // namespace

bool ClipboardOwnerAnswers(std::chrono::milliseconds timeout)
{
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return WaylandClipboardOwnerAnswers();
    // The offscreen platform answers for X11 too, without a connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr || QApplication::clipboard()->ownsClipboard())
        return true;
    const xcb_atom_t clipboard = Atom(connection, "CLIPBOARD");
    const ReplyPointer<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, clipboard), nullptr), &std::free);
    if (!owner || owner->owner == XCB_WINDOW_NONE)
        return true;

    // The owner is asked for the list of its forms into a property of a window of our own, which Qt
    // does not know: Qt's event reader takes the owner's notice and drops it, so the answer is seen by
    // the property that the owner writes.
    const xcb_atom_t targets = Atom(connection, "TARGETS");
    const xcb_atom_t property = Atom(connection, "ZQ_CLIPBOARD_PROBE");
    const xcb_window_t window = xcb_generate_id(connection);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_create_window(connection, 0, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_convert_selection(connection, window, clipboard, targets, property, XCB_CURRENT_TIME);
    xcb_flush(connection);
    bool answered = false;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!answered && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const ReplyPointer<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 0),
                                   nullptr),
            &std::free);
        answered = reply && reply->type != XCB_ATOM_NONE;
    }
    xcb_destroy_window(connection, window);
    xcb_flush(connection);
    return answered;
}

} // namespace zq
