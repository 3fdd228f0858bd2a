// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A named pipe (FIFO) where a file is expected, and a watch on it: a program that opens the
// pipe to read would wait for a writer for ever. The watch is that writer: while it runs, it
// opens the pipe's other end every few milliseconds, which it can only do while someone holds
// the reading end. So a test whose code opens the pipe does not hang; the watch notes it, and
// the test fails on opened().
#include <QFile>
#include <QString>
#include <QThread>
#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class PipeWatch {
public:
    // Makes the pipe at path and starts watching it.
    explicit PipeWatch(const QString& path) : path_(QFile::encodeName(path))
    {
        made_ = ::mkfifo(path_.constData(), 0600) == 0;
        thread_ = std::thread([this] {
            while (!done_) {
                const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    opened_ = true;
                    ::close(fd); // the reader sees the end of the file and goes on
                }
                QThread::msleep(5);
            }
        });
    }
    ~PipeWatch()
    {
        done_ = true;
        thread_.join();
    }
    PipeWatch(const PipeWatch&) = delete;
    PipeWatch& operator=(const PipeWatch&) = delete;

    bool made() const { return made_; }
    // True when anyone opened the pipe to read since the watch began.
    bool opened() const { return opened_; }

private:
    QByteArray path_;
    bool made_ = false;
    std::atomic<bool> done_{false};
    std::atomic<bool> opened_{false};
    std::thread thread_;
};
