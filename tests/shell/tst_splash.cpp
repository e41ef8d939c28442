// The splash window: on screen, whole, before its waits (which paint nothing), and texts that
// neither the picture nor the line cuts.
#include "fakes.h"
#include "shell/splash.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

bool isBlueText(QRgb p)
{
    return qBlue(p) > 160 && qRed(p) < 90 && qGreen(p) < 90;
}

// Rows of the image holding text in the splash's blue.
std::pair<int, int> blueRows(const QImage &image)
{
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isBlueText(image.pixel(x, y))) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

// A window manager maps a window a while after it was shown: the window's first exposure reaches
// it late, once the splash's own work has begun.
class LateFirstExposure : public QObject {
public:
    explicit LateFirstExposure(QWindow *window) : window_(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::Expose || held_)
            return false;
        held_ = true;
        QTimer::singleShot(50, this, [this] {
            QExposeEvent late(QRect(QPoint(), window_->size()));
            QCoreApplication::sendEvent(window_, &late);
        });
        return true;
    }

private:
    QWindow *window_;
    bool held_ = false;
};

} // namespace

class TestSplash : public QObject {
    Q_OBJECT
private slots:
    void onScreenBeforeItsWaits()
    {
        TestEnvironment env;
        Splash1 splash;
        splash.winId();
        LateFirstExposure late(splash.windowHandle());
        QImage onScreen;
        int sleeps = 0;
        env.clock->whileSleeping = [&] {
            if (sleeps++ == 0)
                onScreen = splash.screen()->grabWindow(splash.winId()).toImage();
        };
        splash.exec();
        QVERIFY(sleeps > 0);
        // What the screen shows at the first wait is the painted splash, name and all.
        QVERIFY(!onScreen.isNull());
        QCOMPARE(onScreen.size(), splash.size() * splash.devicePixelRatio());
        const auto [first, last] = blueRows(onScreen);
        QVERIFY(first >= 0);
        QVERIFY(last > splash.height() / 2);
    }

    void textsReadWhole_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("below");
        QTest::newRow("name over the picture") << "Label6" << "Image1";
        QTest::newRow("version over the line") << "Label7" << "Line1_0";
    }
    void textsReadWhole()
    {
        QFETCH(QString, label);
        QFETCH(QString, below);
        TestEnvironment env;
        Splash1 splash;
        auto *text = splash.findChild<QLabel *>(label);
        QWidget *under = splash.findChild<QWidget *>(below);
        QVERIFY(text && under);
        const auto [first, last] = blueRows(text->grab().toImage());
        QVERIFY(first >= 0);
        // The lowest row of ink ends above what lies under the label.
        QVERIFY2(text->y() + last < under->y(),
                 qPrintable(QStringLiteral("ink to %1, %2 at %3").arg(text->y() + last).arg(below).arg(under->y())));
    }
};

QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
