#pragma once

#include <QValidator>

// A pasted or dropped double quote becomes an apostrophe: the list files have no escape for it.
// A typed one is refused by the box's own key handling before this.
class NoDoubleQuote : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        input.replace(u'"', u'\'');
        return Acceptable;
    }
};
