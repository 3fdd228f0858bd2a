// SPDX-License-Identifier: GPL-3.0-or-later
// Without libFuzzer: runs every file named on the command line, or found in a folder named
// there, through the fuzz target once. Options ("-runs=0") are libFuzzer's and are passed over.
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "FuzzSupport.h"

int main(int argc, char** argv)
{
    LLVMFuzzerInitialize(&argc, &argv);
    int inputs = 0;
    auto run = [&inputs](const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            std::exit(2);
        }
        const QByteArray bytes = f.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
        ++inputs;
    };
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-')
            continue;
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (QFileInfo(arg).isDir()) {
            QDirIterator it(arg, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                run(it.next());
        } else {
            run(arg);
        }
    }
    std::printf("%d inputs ran without a fault\n", inputs);
    return 0;
}
