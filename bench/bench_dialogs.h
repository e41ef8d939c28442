#pragma once
// One Dialogs stand-in for every bench, so a new dialog in the service cannot leave a bench
// behind: message boxes are answered by the bench's own rule, every other dialog is cancelled.
#include "platform/services.h"

#include <functional>

class BenchDialogs : public Dialogs {
public:
    using Answer = std::function<int(const QString &text, int style, const QString &title)>;
    explicit BenchDialogs(Answer answer) : answer_(std::move(answer)) {}

    int messageBox(const QString &text, int style, const QString &title) override { return answer_(text, style, title); }
    std::optional<QString> inputBox(const QString &, const QString &, const QString &, std::optional<QPoint>) override
    {
        return {};
    }
    std::optional<quint32> chooseColor(quint32) override { return {}; }
    std::optional<FontChoice> chooseFont(const FontChoice &, const FontDialogOptions &) override { return {}; }
    std::optional<QString> chooseFolder(const QString &, const QString &) override { return {}; }

private:
    Answer answer_;
};
