// The sound module: plays the program's wave files. Loaded by QtSound (platform/real_services).

#include "platform/sound_player.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMediaPlayer>
#include <QPointer>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace {

// Runs a clip's event loop until `done` quits it, never longer than the clip's own length (plus
// a little slack).
void waitForClip(QEventLoop &loop, const WaveInfo &info)
{
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    bound.start(info.durationMs + 400);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

bool isPcm(const WaveInfo &info)
{
    return info.format == 1 || info.format == 3 || info.format == 0xFFFE;
}

} // namespace

class SoundModule : public QObject, public SoundPlayer {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KESTROVA_SOUND_PLAYER_IID)
    Q_INTERFACES(SoundPlayer)

public:
    void prepare() override
    {
        if (!effect_)
            effect_ = new QSoundEffect(QCoreApplication::instance());
    }

    void play(const QUrl &source, const WaveInfo &info) override
    {
        QEventLoop loop;
        if (isPcm(info)) {
            prepare();
            QSoundEffect &effect = *effect_;
            // A clip that ends, or one that cannot be played, ends the wait.
            const QMetaObject::Connection ended =
                QObject::connect(&effect, &QSoundEffect::playingChanged, &loop, [&] {
                    if (!effect.isPlaying())
                        loop.quit();
                });
            const QMetaObject::Connection failed =
                QObject::connect(&effect, &QSoundEffect::statusChanged, &loop, [&] {
                    if (effect.status() == QSoundEffect::Error)
                        loop.quit();
                });
            effect.setSource(source);
            if (effect.status() != QSoundEffect::Error) {
                effect.play();
                waitForClip(loop, info);
            }
            QObject::disconnect(ended);
            QObject::disconnect(failed);
            effect.stop();
            return;
        }

        // Other encodings go through a media player of their own.
        QMediaPlayer player;
        QAudioOutput output;
        player.setAudioOutput(&output);
        QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &loop, [&loop](QMediaPlayer::MediaStatus s) {
            if (s == QMediaPlayer::EndOfMedia || s == QMediaPlayer::InvalidMedia)
                loop.quit();
        });
        QObject::connect(&player, &QMediaPlayer::errorOccurred, &loop, [&loop] { loop.quit(); });
        player.setSource(source);
        player.play();
        waitForClip(loop, info);
        player.stop();
    }

private:
    // Made once and kept for the run (it goes with the application): the clips are short PCM
    // waves, which it plays without a media pipeline.
    QPointer<QSoundEffect> effect_;
};

#include "sound_module.moc"
