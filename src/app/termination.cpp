// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/termination.h"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>

namespace zelmarith {

namespace {

// The handler may only write: the loop reads the other end and quits there.
int gSignalSockets[2] = {-1, -1};

void OnSignal(int signal)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(gSignalSockets[0], &byte, 1);
    struct sigaction fallback = {};
    fallback.sa_handler = SIG_DFL;
    ::sigaction(signal, &fallback, nullptr);
    errno = saved;
}

}  // namespace

void QuitOnTerminationSignals(QCoreApplication* app)
{
    if (gSignalSockets[0] < 0) {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, gSignalSockets) !=
            0)
            return;
        auto* notifier = new QSocketNotifier(gSignalSockets[1], QSocketNotifier::Read, app);
        QObject::connect(notifier, &QSocketNotifier::activated, app, [app] {
            char bytes[16];
            while (::read(gSignalSockets[1], bytes, sizeof bytes) > 0) {
            }
            app->quit();
        });
    }
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        // One ignored by whoever started the program (nohup) stays ignored.
        struct sigaction before = {};
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
            ::sigaction(signal, &action, nullptr);
    }
}

}  // namespace zelmarith
