// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures on a screen of 200 %: decoded at the screen's pixels, not at the window's logical size
// and then doubled (which blurs them).
#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "ui/Pictures.h"

class TestUiDpr : public QObject {
    Q_OBJECT
private slots:
    void picturesTakeTheScreensPixels();
};

void TestUiDpr::picturesTakeTheScreensPixels()
{
    QTemporaryDir dir;
    QImage big(3000, 2000, QImage::Format_RGB32);
    big.fill(Qt::blue);
    QVERIFY(big.save(dir.filePath(QStringLiteral("big.jpg")), "JPEG"));
    QImage small(100, 50, QImage::Format_RGB32);
    small.fill(Qt::red);
    QVERIFY(small.save(dir.filePath(QStringLiteral("small.png")), "PNG"));

    QWidget window;
    window.resize(934, 704);
    QLabel box(&window);
    box.resize(250, 180);
    window.show();
    QCOMPARE(box.devicePixelRatioF(), 2.0);

    // Stretched into its box: the box's size in the screen's pixels.
    QVERIFY(ui::loadPicture(&box, dir.filePath(QStringLiteral("big.jpg")), ui::Fit::Stretch));
    QCOMPARE(box.pixmap().size(), QSize(500, 333));
    QCOMPARE(box.pixmap().devicePixelRatio(), 2.0);
    // At its own size: the box keeps the picture's logical size, drawn with twice the pixels.
    QVERIFY(ui::loadPicture(&box, dir.filePath(QStringLiteral("small.png")), ui::Fit::Natural));
    QCOMPARE(box.size(), QSize(100, 50));
    QCOMPARE(box.pixmap().size(), QSize(200, 100));
    QCOMPARE(box.pixmap().devicePixelRatio(), 2.0);
}

int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestUiDpr test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ui_dpr.moc"
