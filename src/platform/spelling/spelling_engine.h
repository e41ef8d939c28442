#pragma once
// The spelling dictionary lives in a module of its own (src/modules/spelling), the only code that uses
// the dictionary library: it is loaded when the dictionary is first read, a moment after the first
// spell checker is made or at its first use, and the dictionary is read on a thread of its own.

#include <QStringList>
#include <QtPlugin>

#include <memory>

class SpellingDictionary {
public:
    virtual ~SpellingDictionary() = default;
    virtual bool spell(const QString &word) = 0;
    virtual QStringList suggest(const QString &word, int most) = 0;
};

class SpellingEngine {
public:
    virtual ~SpellingEngine() = default;
    // The dictionary of an .aff and .dic pair.
    virtual std::unique_ptr<SpellingDictionary> open(const QString &aff, const QString &dic) = 0;
};

#define KESTROVA_SPELLING_ENGINE_IID "org.kestrova.SpellingEngine/1.0"
Q_DECLARE_INTERFACE(SpellingEngine, KESTROVA_SPELLING_ENGINE_IID)
