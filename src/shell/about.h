#pragma once

#include "shared/dialog_frame.h"

class Panel3D;
class QLabel;
class QMenu;
class QPushButton;

// About Kestrova: name, version and notice over a background picture, the web-site link, and
// the version history behind a code word (F9 on OK).
class About1 : public DialogFrame {
    Q_OBJECT
public:
    explicit About1(QWidget *parent = nullptr);

    // The product text, with its CR line breaks.
    static QString ProductText();
    static QString SoftwareInformationText();

    // Handlers, public for tests.
    void CodeBox();
    void WebSiteClicked();

    QLabel *productLabel() const { return Label1; }
    QLabel *background() const { return Image2; }
    QLabel *badge() const { return Image3; }
    QPushButton *okButton() const { return Command1; }
    QMenu *optionsMenu() const { return mO; }
    // True while the built-in background shows (no picture file could be loaded).
    bool showsBuiltInBackground() const { return builtInBackground_; }

protected:
    void Activate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeBadge(double leftTwips, double topTwips);
    void fitWebSiteName();

    Panel3D *SSPanel1 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *Image3 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QPushButton *Command1 = nullptr;
    QMenu *mO = nullptr;
    bool builtInBackground_ = false;
};
