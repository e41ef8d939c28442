// The spelling module: the en_US dictionary through the dictionary library. Loaded by
// SpellChecker (platform/spelling/spell_checker).

#include "platform/spelling/spelling_engine.h"

#include <QFile>
#include <QObject>
#include <QStringDecoder>
#include <QStringEncoder>

#include <hunspell/hunspell.hxx>

#include <optional>
#include <string>

namespace {

// A dictionary and the encoding its words are spelt in.
class Dictionary : public SpellingDictionary {
public:
    // The affix and dictionary paths are given to the library in the file system's encoding.
    Dictionary(const QString &aff, const QString &dic)
        : hunspell_(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData())
    {
        const QByteArray name = hunspell_.get_dic_encoding();
        auto encoding = QStringConverter::encodingForName(name.constData());
        // The converters follow the encoding the dictionary declares, or Latin-1 when Qt does not
        // know that name.
        if (!encoding)
            encoding = QStringConverter::Latin1;
        encoder_ = QStringEncoder(*encoding);
        decoder_ = QStringDecoder(*encoding);
    }

    bool spell(const QString &word) override
    {
        // A word the dictionary's encoding cannot hold is reported as misspelt.
        const std::optional<std::string> w = encode(word);
        return w && hunspell_.spell(*w);
    }

    QStringList suggest(const QString &word, int most) override
    {
        QStringList out;
        const std::optional<std::string> w = encode(word);
        if (!w)
            return out;
        // Suggestions come in the library's order and are decoded back from the dictionary's
        // encoding; at most `most` are kept, so zero or less gives none.
        for (const std::string &s : hunspell_.suggest(*w)) {
            if (out.size() >= most)
                break;
            out << decoder_.decode(QByteArrayView(s.data(), qsizetype(s.size())));
        }
        return out;
    }

private:
    std::optional<std::string> encode(const QString &word)
    {
        const QByteArray bytes = encoder_.encode(word);
        // The encoder keeps its error until resetState, so without the reset every later word
        // would be refused as well.
        if (encoder_.hasError()) {
            encoder_.resetState();
            return std::nullopt; // a character the dictionary cannot spell
        }
        return bytes.toStdString();
    }

    Hunspell hunspell_;
    QStringEncoder encoder_;
    QStringDecoder decoder_;
};

} // namespace

class SpellingModule : public QObject, public SpellingEngine {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KESTROVA_SPELLING_ENGINE_IID)
    Q_INTERFACES(SpellingEngine)

public:
    std::unique_ptr<SpellingDictionary> open(const QString &aff, const QString &dic) override
    {
        // Each call loads a dictionary of its own, which the caller then owns.
        return std::make_unique<Dictionary>(aff, dic);
    }
};

#include "spelling_module.moc"
