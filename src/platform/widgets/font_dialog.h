#pragma once
// The font dialog: a face from the installed faces and the program's classic names, a style,
// a size within the caller's range (half points may be typed), underline, strikeout and a colour
// of the 16-colour palette, with a sample. A size outside the range is refused and the dialog
// stays open.

#include "platform/services.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

class FontDialog : public QDialog {
    Q_OBJECT
public:
    FontDialog(const FontChoice &initial, const FontDialogOptions &options, QWidget *parent = nullptr);

    // The choice as it stands.
    FontChoice choice() const;
    // The size typed, when it is one the dialog accepts.
    std::optional<double> size() const;

    // Every face offered, in the order listed.
    static QStringList faces();

    void accept() override;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void updateSample();

    FontDialogOptions options_;
    QListWidget *faces_ = nullptr;
    QListWidget *styles_ = nullptr;
    QLineEdit *sizeText_ = nullptr;
    QListWidget *sizes_ = nullptr;
    QCheckBox *strikeout_ = nullptr;
    QCheckBox *underline_ = nullptr;
    QComboBox *color_ = nullptr;
    QLabel *sample_ = nullptr;
    QLabel *problem_ = nullptr;
};
