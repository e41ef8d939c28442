#pragma once
// The Qt implementations of the service interfaces.

#include "platform/services.h"

#include <random>

class QtDialogs : public Dialogs {
public:
    int messageBox(const QString &text, int style, const QString &title) override;
    std::optional<QString> inputBox(const QString &prompt, const QString &title,
                                    const QString &defaultText,
                                    std::optional<QPoint> placeTwips = std::nullopt) override;
    std::optional<quint32> chooseColor(quint32 initialBgr) override;
    std::optional<FontChoice> chooseFont(const FontChoice &initial, const FontDialogOptions &options) override;
    std::optional<QString> chooseFolder(const QString &title, const QString &start) override;
};

class SoundPlayer;

// Plays through the sound module (platform/sound_player.h), loaded at the first need.
class QtSound : public Sound {
public:
    bool playFile(const QString &path) override;
    void beep() override;
    // Loads the module and the audio libraries: a GUI-thread stall of a good tenth of a second.
    void prepare() override;

private:
    static SoundPlayer *player();
};

class SystemClock : public Clock {
public:
    QDateTime now() const override;
    void sleepMs(int ms) override;
};

class SeededRandom : public Random {
public:
    SeededRandom();
    double uniform() override;

private:
    std::mt19937_64 engine_;
    std::uniform_real_distribution<double> dist_{0.0, 1.0};
};

class QtCursor : public Cursor {
public:
    void set(PointerShape shape) override;
    PointerShape current() const override { return shape_; }

private:
    PointerShape shape_ = PointerShape::Default;
};

class QtHelp : public Help {
public:
    void showTopic(int topic, QWidget *caller) override;
    void showTopicBeside(int topic, QWidget *control) override;
};

class QtWeb : public Web {
public:
    void open(const QUrl &address) override;
};

class QtScreen : public Screen {
public:
    QSize size() const override;
};

// Printers are made only inside print() and pageSetup(); font names come from the installed faces.
class QtPrinting : public Printing {
public:
    std::optional<PageLayout> pageSetup(const PageLayout &current) override;
    PrintOutcome print(const PrintDocument &document, PrintRoute route) override;
    FontNameAnswer setFontName(const QString &name) override;
    std::optional<QString> fontName() override { return fontName_; }

private:
    QString fontName_ = QStringLiteral("Times New Roman");
};

// The spelling dialog of SpellChecker (spell_dialog.h).
class QtSpellUi : public SpellUi {
public:
    SpellAnswer ask(const SpellQuestion &question, const std::function<void()> &onHelp) override;
};
