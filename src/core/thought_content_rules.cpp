#include "core/thought_content_rules.h"

#include "core/content_lines.h"
#include "core/cp1252.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

QList<QStringList> rawBlocks(const QByteArray &utf8)
{
    QList<QStringList> blocks;
    QStringList current;
    for (const ContentLine &source : contentLines(utf8, BlankLines::Keep)) {
        const QString &line = source.text;
        if (line.isEmpty()) {
            if (!current.isEmpty())
                blocks << current;
            current.clear();
        } else {
            current << line;
        }
    }
    if (!current.isEmpty())
        blocks << current;
    return blocks;
}

// Problems of one display line that every item shares.
QStringList lineProblems(const QString &line, int maxLength)
{
    QStringList problems;
    if (line.size() > maxLength)
        problems << QStringLiteral("line \"%1\" has %2 characters, more than %3")
                        .arg(line).arg(line.size()).arg(maxLength);
    if (line.trimmed() != line)
        problems << QStringLiteral("line \"%1\" has a blank at an end").arg(line);
    for (const QChar c : line) {
        if (c == QLatin1Char('"') || c == QLatin1Char('*') || c == QLatin1Char('\t')) {
            problems << QStringLiteral("line \"%1\" holds the character %2, which the file "
                                       "format reserves").arg(line, c == QLatin1Char('\t')
                                                                        ? QStringLiteral("tab")
                                                                        : QString(c));
            break;
        }
        // Printable Windows-1252 only: what the codec cannot hold comes back as '?'.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F
            || (c != QLatin1Char('?') && Cp1252::decode(Cp1252::encode(QString(c))) != QString(c))) {
            problems << QStringLiteral("line \"%1\" holds a character outside printable "
                                       "Windows-1252 (U+%2)").arg(line).arg(c.unicode(), 4, 16, QLatin1Char('0'));
            break;
        }
    }
    return problems;
}

QStringList countProblems(const QString &what, const QStringList &lines, int min, int max)
{
    if (lines.size() >= min && lines.size() <= max)
        return {};
    return {QStringLiteral("%1 has %2 lines, not %3 to %4").arg(what).arg(lines.size()).arg(min).arg(max)};
}

// Items alike when compared without regard to case and blanks.
QString likeness(const QStringList &lines)
{
    return lines.join(QLatin1Char(' ')).toCaseFolded().remove(QRegularExpression(QStringLiteral("\\s")));
}

// The words of a text, case-folded, an apostrophe inside a word dropped (shouldn't, shouldnt).
QStringList plainWords(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("\\p{L}+(?:['\\x{2019}]\\p{L}+)*"));
    QStringList words;
    for (auto it = word.globalMatch(text); it.hasNext();)
        words << it.next().captured().toCaseFolded().remove(QLatin1Char('\'')).remove(QChar(0x2019));
    return words;
}

// Words that carry no idea of their own; left out when two items are compared for their ideas.
bool isCommonWord(const QString &word)
{
    static const QSet<QString> common = [] {
        QSet<QString> set;
        for (const QString &w : QStringLiteral(
                 "a an the and or but if so of to in on at by for with from up down out over into about "
                 "as is are was were be been being am it its this that these those there here then than "
                 "too very just only also not no nor do does did done have has had will would can could "
                 "shall should may might must i you he she we they me him her us them my your his our "
                 "their yours mine what which who whom whose when where why how all any each every some "
                 "one two more most less least much many own same other another such again ever never "
                 "always still even once while before after because until yet let make makes made get "
                 "gets go goes going come comes take takes give gives dont cant isnt wont").split(QLatin1Char(' ')))
            set.insert(w);
        return set;
    }();
    return common.contains(word);
}

// A word without a common ending, so that "shares", "shared" and "sharing" count as one word.
QString roughStem(const QString &word)
{
    for (const char *ending : {"ing", "ed", "es", "s", "ly"}) {
        const QLatin1String e(ending);
        if (word.endsWith(e) && word.size() - e.size() >= 3)
            return word.chopped(e.size());
    }
    return word;
}

QSet<QString> ideaWords(const QString &text)
{
    QSet<QString> words;
    for (const QString &w : plainWords(text))
        if (!isCommonWord(w))
            words.insert(roughStem(w));
    return words;
}

// Two rules find an item that repeats another's words. The first scores the Jaccard index of their
// idea words (shared words over all their words), common words left out and endings dropped: an
// item reworded from another by swapping a word or two keeps half or more of its words and scores
// 0.5 and up, items that say different things stay at 0.375 and below. Two shared words at least
// keep a one-word item from matching another on that word alone.
constexpr double NearDuplicateScore = 0.4;
constexpr int NearDuplicateShared = 2;

// The second catches a short item whose telling words come back inside a longer one, which the
// first misses because the longer item's other words dilute the index. Each idea word weighs
// ln(items / items holding it), so words found all over the set ("good", "thing", "time") count
// little and a word two items alone share counts much; the score is the weight of the shared words
// over the weight of the lighter item. A thought rewritten around another's few words ("do one
// thing and do it well", "simple things done well") scores 0.6 and more; on the shipped files,
// items that only touch one theme (a garden, a good time) stay below 0.5.
constexpr double TellingWordsScore = 0.5;

// A thought repeats a quote of the Famous Quotes table when they have this many distinct words
// in common, common words included: thoughts of our own share at most six with any quote, a
// repeated quote (however cut into lines) shares nearly all of its words.
constexpr int QuoteWordsInCommon = 8;

struct Compared {
    QString name;  // "thought 12", "pair 7"
    QString key;   // the exact-repeat key
    QString text;  // all lines, joined by blanks
};

QString sortedList(const QSet<QString> &words)
{
    QStringList list = words.values();
    list.sort();
    return list.join(QStringLiteral(", "));
}

// Why item j nearly repeats item i, or nothing.
QString nearRepeat(const QSet<QString> &earlier, const QSet<QString> &later,
                   const std::function<double(const QSet<QString> &)> &weight)
{
    const QSet<QString> shared = QSet<QString>(earlier).intersect(later);
    if (shared.size() < NearDuplicateShared)
        return {};
    const QSet<QString> all = QSet<QString>(earlier).unite(later);
    if (shared.size() >= NearDuplicateScore * all.size())
        return QStringLiteral("%1 of %2 words alike: %3").arg(shared.size()).arg(all.size()).arg(sortedList(shared));
    const double lighter = std::min(weight(earlier), weight(later));
    if (lighter > 0 && weight(shared) >= TellingWordsScore * lighter)
        return QStringLiteral("its telling words alike: %1").arg(sortedList(shared));
    return {};
}

// The near-duplicates and repeated quotes among the items, as problems of the later item.
QList<std::pair<int, QString>> likenessProblems(const QList<Compared> &items, const QStringList &quotes)
{
    QList<std::pair<int, QString>> problems;
    QList<QSet<QString>> ideas;
    QHash<QString, int> holders;
    for (const Compared &item : items) {
        ideas << ideaWords(item.text);
        for (const QString &word : std::as_const(ideas.last()))
            ++holders[word];
    }
    const auto weight = [&](const QSet<QString> &words) {
        double sum = 0;
        for (const QString &word : words)
            sum += std::log(double(items.size()) / holders.value(word, 1));
        return sum;
    };
    for (int j = 0; j < items.size(); ++j) {
        for (int i = 0; i < j; ++i) {
            if (items.at(i).key == items.at(j).key)
                continue;
            const QString why = nearRepeat(ideas.at(i), ideas.at(j), weight);
            if (!why.isEmpty()) {
                problems.append({j, QStringLiteral("it nearly repeats %1 (%2)").arg(items.at(i).name, why)});
                break;
            }
        }
        const QStringList own = plainWords(items.at(j).text);
        const QSet<QString> words(own.begin(), own.end());
        for (const QString &quote : quotes) {
            const QStringList quoted = plainWords(quote);
            const QSet<QString> common = QSet<QString>(quoted.begin(), quoted.end()).intersect(words);
            if (common.size() >= QuoteWordsInCommon) {
                problems.append({j, QStringLiteral("it repeats the Famous Quotes line \"%1\" (%2 words in common)")
                                        .arg(quote.simplified()).arg(common.size())});
                break;
            }
        }
    }
    return problems;
}

// Two jokes may differ as wholes and still be one: the same set-up with another punch line, or
// the same turn put to another set-up. Each part is therefore compared on its own, by its idea
// words alone (a short part has too few words for the telling-words rule to mean much).
// A punch line also may not end in the words another's ends in: one closing device ("... to keep it
// safe") told twice reads as a formula.
constexpr int ClosingWords = 4;

QList<std::pair<int, QString>> partRepeatProblems(const QList<HumorousPair> &pairs)
{
    const auto noWeight = [](const QSet<QString> &) { return 0.0; };
    QList<std::pair<int, QString>> problems;
    QList<QSet<QString>> setUps, punchLines;
    QStringList closings;
    for (const HumorousPair &pair : pairs) {
        const QString punchLine = pair.punchLine.join(QLatin1Char(' '));
        setUps << ideaWords(pair.setUp.join(QLatin1Char(' ')));
        punchLines << ideaWords(punchLine);
        const QStringList words = plainWords(punchLine);
        const QStringList last = words.mid(std::max<qsizetype>(0, words.size() - ClosingWords));
        const bool telling = std::any_of(last.begin(), last.end(), [](const QString &w) { return !isCommonWord(w); });
        closings << (last.size() == ClosingWords && telling ? last.join(QLatin1Char(' ')) : QString());
    }
    for (int j = 0; j < pairs.size(); ++j) {
        for (int i = 0; i < j; ++i) {
            QString why;
            if (const QString alike = nearRepeat(setUps.at(i), setUps.at(j), noWeight); !alike.isEmpty())
                why = QStringLiteral("its set-up nearly repeats pair %1's (%2)").arg(i + 1).arg(alike);
            else if (const QString same = nearRepeat(punchLines.at(i), punchLines.at(j), noWeight); !same.isEmpty())
                why = QStringLiteral("its punch line nearly repeats pair %1's (%2)").arg(i + 1).arg(same);
            else if (!closings.at(j).isEmpty() && closings.at(j) == closings.at(i))
                why = QStringLiteral("its punch line ends as pair %1's does (\"%2\")").arg(i + 1).arg(closings.at(j));
            if (!why.isEmpty()) {
                problems.append({j, why});
                break;
            }
        }
    }
    return problems;
}

// A number a text gives, in words or digits, and the word after it ("" where a sentence ends).
struct Count {
    int value;
    QString next;
};

int numberWord(const QString &word)
{
    static const QHash<QString, int> values = [] {
        QHash<QString, int> map;
        const QStringList units = QStringLiteral("zero one two three four five six seven eight nine ten eleven twelve "
                                                 "thirteen fourteen fifteen sixteen seventeen eighteen nineteen")
                                      .split(QLatin1Char(' '));
        const QStringList tens =
            QStringLiteral("twenty thirty forty fifty sixty seventy eighty ninety").split(QLatin1Char(' '));
        for (int i = 0; i < units.size(); ++i)
            map.insert(units.at(i), i);
        for (int i = 0; i < tens.size(); ++i) {
            map.insert(tens.at(i), 20 + 10 * i);
            for (int u = 1; u <= 9; ++u)
                map.insert(tens.at(i) + QLatin1Char('-') + units.at(u), 20 + 10 * i + u);
        }
        return map;
    }();
    bool digits = false;
    const int value = word.toInt(&digits);
    return digits ? value : values.value(word, -1);
}

// The counts of a text ("forty cookies", "two dozen rolls", "nineteen."). A clock time or a length
// of time ("at six", "five to six", "ten minutes") counts nothing.
QList<Count> countsIn(const QString &text)
{
    static const QRegularExpression token(QStringLiteral("[a-z0-9]+(?:-[a-z]+)?|[.,;:!?]"));
    static const QSet<QString> clock{QStringLiteral("at"), QStringLiteral("to"), QStringLiteral("past")};
    static const QRegularExpression timeWord(
        QStringLiteral("^(?:to|past|o|oclock|am|pm|(?:second|minute|hour|day|week|month|year)s?)$"));
    QStringList words;
    for (auto it = token.globalMatch(text.toCaseFolded()); it.hasNext();)
        words << it.next().captured();
    QList<Count> counts;
    for (qsizetype i = 0; i < words.size(); ++i) {
        int value = numberWord(words.at(i));
        if (value < 0 && (words.at(i) == QLatin1String("a") || words.at(i) == QLatin1String("an")))
            value = 1; // "a dozen", "a hundred"
        qsizetype end = i + 1;
        for (; end < words.size() && value >= 0; ++end) {
            if (words.at(end) == QLatin1String("dozen"))
                value *= 12;
            else if (words.at(end) == QLatin1String("hundred"))
                value *= 100;
            else
                break;
        }
        if (value < 0 || (end == i + 1 && numberWord(words.at(i)) < 0))
            continue;
        const QString next = end < words.size() && words.at(end).at(0).isLetterOrNumber() ? words.at(end) : QString();
        if ((i > 0 && clock.contains(words.at(i - 1))) || timeWord.match(next).hasMatch())
            continue;
        counts << Count{value, next};
        i = end - 1;
    }
    return counts;
}

// The set-up counts things ("baked forty cookies") and the punch line gives back a smaller
// number of them, bare ("We took thirty-one.", "there were nineteen") or by their name. One is
// left out: in a punch line it is mostly a pronoun ("every one").
bool shrinkingCount(const QString &setUp, const QString &punchLine)
{
    const QList<Count> before = countsIn(setUp);
    for (const Count &after : countsIn(punchLine)) {
        if (after.value < 2)
            continue;
        for (const Count &counted : before) {
            const bool same = after.next.isEmpty() || after.next == QLatin1String("of")
                              || after.next == QLatin1String("left")
                              || roughStem(after.next) == roughStem(counted.next);
            if (!counted.next.isEmpty() && same && after.value < counted.value)
                return true;
        }
    }
    return false;
}

// Someone keeps a routine in the set-up, and the punch line has the others start one of their own
// around it ("The dog has started hiding at five to six").
bool routineAvoided(const QString &setUp, const QString &punchLine)
{
    static const QRegularExpression routine(
        QStringLiteral("\\b(?:every|each) (?:morning|evening|night|afternoon|day|week|weekend|"
                       "(?:mon|tues|wednes|thurs|fri|satur|sun)day)\\b"));
    static const QRegularExpression answered(
        QStringLiteral("\\b(?:has|have|had) (?:\\w+ )?(?:started|begun|taken to|moved|changed)\\b|"
                       "\\bnow (?:\\w+ ){0,2}(?:go|goes|take|takes|leave|leaves|hide|hides|walk|walks)\\b"));
    return setUp.contains(routine) && punchLine.contains(answered);
}

// Turns a joke may take once: told again in other words, they are one joke twice.
struct Turn {
    const char *name;
    bool (*holds)(const QString &setUp, const QString &punchLine);
};
constexpr Turn kTurns[] = {
    {"a count that shrinks by the punch line", shrinkingCount},
    {"others changing their habits around someone's routine", routineAvoided},
};

QList<std::pair<int, QString>> turnRepeatProblems(const QList<HumorousPair> &pairs)
{
    QList<std::pair<int, QString>> problems;
    int first[std::size(kTurns)] = {};
    for (int j = 0; j < pairs.size(); ++j) {
        const QString setUp = pairs.at(j).setUp.join(QLatin1Char(' ')).toCaseFolded();
        const QString punchLine = pairs.at(j).punchLine.join(QLatin1Char(' ')).toCaseFolded();
        for (size_t k = 0; k < std::size(kTurns); ++k) {
            if (!kTurns[k].holds(setUp, punchLine))
                continue;
            if (first[k] == 0)
                first[k] = j + 1;
            else
                problems.append({j, QStringLiteral("its turn, %1, is pair %2's told again")
                                        .arg(QLatin1String(kTurns[k].name))
                                        .arg(first[k])});
        }
    }
    return problems;
}

// Where the lines of one part (a thought, a set-up, a punch line) break badly: a word left alone on
// a line, or a line ending in an article or "and"/"or", which belong with the words after them.
QStringList lineBreakProblems(const QStringList &lines)
{
    static const QSet<QString> leaning{QStringLiteral("a"), QStringLiteral("an"), QStringLiteral("the"),
                                       QStringLiteral("and"), QStringLiteral("or")};
    QStringList problems;
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList words = lines.at(i).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (lines.size() > 1 && words.size() == 1)
            problems << QStringLiteral("line \"%1\" is a word on its own; keep it with its neighbor").arg(lines.at(i));
        else if (i + 1 < lines.size() && !words.isEmpty() && leaning.contains(words.last().toCaseFolded()))
            problems << QStringLiteral("line \"%1\" ends in \"%2\", which belongs with the next line")
                            .arg(lines.at(i), words.last());
    }
    return problems;
}

// Frames worn thin by use: each may shape only so many pairs. The riddle books' set-ups, and the
// punch line that hands its turn to someone's excuse ("She says the paper was too small"): a
// pronoun, a name ("Grandma", "Aunt May", "Mr. Park") or a person ("The driver", "My little
// sister"), then "says". Patterns see the part as written, so that a capital marks a name.
struct WornFrame {
    const char *name;
    bool punchLine; // the part the pattern looks at: the set-up or the punch line
    const char *pattern;
    int most;
};
constexpr WornFrame kWornFrames[] = {
    {"What did ... say to ...?", false, "(?i)^what did\\b.*\\bsay to\\b", 2},
    {"... to the doctor", false, "(?i)\\b(go|goes|went|gone|going) to the doctor\\b", 1},
    {"[someone] says ...", true,
     "^(?:(?:The|My|Our|His|Her|Their|Your)(?: \\w+){0,2} (?:mom|dad|mother|father|grandma|grandpa|"
     "grandmother|grandfather|sister|brother|baby|cousin|uncle|aunt|son|daughter|kid|child|boy|girl|man|"
     "woman|friend|neighbor|teacher|coach|driver|doctor|nurse|dentist|librarian|principal|farmer|mechanic|"
     "waiter|cook|chef|pilot|captain|lifeguard|guide|clerk|guard|officer)"
     "|(?!(?:It|This|That|The|There|Here|Who|What|Which|Nobody|Everyone|Everybody|Someone|Somebody|"
     "Anyone|Everything|Something|Nothing)\\b)\\p{Lu}[\\w.']*(?: \\p{Lu}[\\w']*){0,2}) says\\b",
     5},
};

// Punch lines that are only an idiom built on the name or the use of the thing the joke is about,
// the pun books' stock pairings (the shovel's "groundbreaking", the elevator's "ups and downs").
// Each idiom lists the things it is the stock pun on; a pair naming one of them, in its set-up or
// in the answer its punch line gives, and holding the idiom in its punch line, is that pairing.
struct StockPun {
    const char *idiom;  // a pattern over the case-folded punch line
    const char *things; // '|' apart; each may take a plural "s" or "es"
};
constexpr StockPun kStockPuns[] = {
    {"ground ?-?breaking", "shovel|spade|digger|excavator"},
    {"grounded", "electrician|electricity|wire|plug|lightning"},
    {"ups and downs", "elevator|escalator|yo-yo|seesaw|roller coaster|stair"},
    {"down to earth", "astronaut|rocket|spaceship|meteor|meteorite|balloon"},
    {"pull(?:s|ed|ing)? (?:a few |some |the )?strings", "puppet|marionette|guitar|violin|harp"},
    {"fac(?:e|es|ed|ing) the music", "conductor|orchestra|band|musician|choir|singer"},
    {"mak(?:e|es|ing) ends meet", "rope|string|belt|shoelace|thread"},
    {"rais(?:e|es|ed|ing) the bar", "high jumper|high jump|pole vaulter|weightlifter"},
    {"jump(?:s|ed|ing)? to conclusions", "frog|toad|kangaroo|rabbit|grasshopper|flea"},
    {"under the weather", "cloud|weather|forecast|thermometer|umbrella|rainbow"},
    {"(?:big|good|great|lasting|deep) impression", "printing press|printer|press|stamp|footprint"},
    {"off the hook", "fish|fisherman|fishing|angler|telephone|phone"},
    {"great lengths", "tape measure|ruler|measuring tape|yardstick"},
    {"pins and needles", "pincushion|pin|needle|sewing|tailor|porcupine|cactus"},
    {"blow(?:s|ing)? (?:it|them|\\w+) off|blew (?:it|them|\\w+) off", "candle|birthday candle|whistle|balloon"},
    {"roll call", "roll|bun|bread|baker|bakery"},
    {"red-?handed", "strawberr(?:y|ies)|cherr(?:y|ies)|raspberr(?:y|ies)|tomato|ketchup|beet|lobster"},
    {"head and shoulders", "giraffe|neck|tower|basketball"},
    {"outside the box", "crayon|box|cardboard|jack-in-the-box"},
    {"hang(?:s|ing)? \\w+ out to dry|hung \\w+ out to dry", "washing machine|laundry|dryer|clothesline|clothespin"},
    {"bounc(?:e|es|ed|ing) back", "trampoline|ball|rubber band|pogo stick"},
    {"one step at a time", "ladder|stair|staircase|escalator"},
    {"hang in there", "clothespin|clothesline|hanger|monkey|bat"},
    {"hold(?:s|ing)? water|held water", "bucket|jug|sponge|pail|vase|sieve|colander"},
    {"(?:take|takes|took|taking) a shine", "polish|shoe polish|mirror|wax"},
    {"neck and neck", "giraffe|scarf|scarves|necktie|tie|swan|collar"},
    {"let(?:s|ting)? off steam|simmer(?:s|ed)? down", "kettle|pot|stove|steam engine|teapot"},
    {"f(?:a|e)ll(?:s|en|ing)? into place", "puzzle|jigsaw|domino|dominoes|tetris"},
    {"sewn up|sew(?:s|ed)? (?:\\w+ )?up", "tailor|sewing|seamstress|needle|quilt"},
    {"sweep(?:s|ing)? the|swept the", "janitor|broom|chimney sweep|custodian"},
    {"waffl(?:e|es|ed|ing)", "breakfast|pancake|syrup|toaster"},
    {"look(?:s|ed|ing)? up to", "telescope|astronomer|stargazer"},
    {"get(?:s|ting)? the ball rolling|got the ball rolling", "snowman|snowball|bowling"},
    {"on the ball", "seal|juggler|goalkeeper|goalie"},
    {"(?:stole|steal|steals|stealing) the show", "magpie|thief|burglar|robber|raccoon"},
    {"lay(?:s|ing)? out", "hen|chicken|egg"},
    {"(?:stick|sticks|sticking|stuck) (?:its|his|her|their|your|my) neck out", "turtle|tortoise|giraffe"},
    {"walk(?:s|ed|ing)? on eggshells", "chick|hen|egg|chicken"},
    {"rainy (?:day|one)", "umbrella|raincoat|rain boots"},
    {"bright side", "solar panel|solar|sun|lamp|light bulb|lightbulb"},
    {"low profile", "submarine|limbo|snake|worm"},
    {"on top of things", "roof|hat|lid|cap|attic|chimney"},
    {"breath of fresh air", "breeze|wind|window|fan"},
    {"angles covered|(?:all|every) the angles|all the angles", "protractor|triangle|geometry"},
    {"pointed remarks?", "fork|pencil|needle|porcupine|cactus|arrow"},
    {"crash(?:es|ed|ing)? (?:your|the|my|our|their|his|her) party", "meteorite|meteor|asteroid|cymbal"},
    {"(?:a|around|round) the bend", "road|roman|romans|river|pipe|straw"},
    {"let(?:s|ting)? (?:the \\w+|you|me|him|her|it|us|them) down", "kite|wind|balloon|elevator|parachute"},
    {"(?:take|takes|taking|took) off", "airplane|plane|jet|rocket|pilot"},
    {"(?:go|goes|went|going|gone) off", "alarm|alarm clock|firework|fireworks|rocket|cannon"},
    {"pull(?:s|ed|ing)? (?:\\w+ )?through", "moon|tide|tugboat|tug|tractor|magnet"},
    {"drop(?:s|ped)? in", "apple|newton|acorn|raindrop"},
    {"nothing to show", "sundial|clock|watch|television"},
    {"stick(?:s|ing)? the landing", "toast|butter|jam|glue|gymnast"},
    {"spill(?:s|ed|ing)? (?:the beans|everything|it all)", "popcorn|cup|glass"},
    {"little things", "microscope|magnifying glass|ant"},
    {"both sides together", "zipper|zip|button|stapler|glue"},
    {"perch", "fish|bird|pond"},
    {"count(?:s|ed|ing)? (?:the )?sheep", "shepherd|sheep|lamb|sleep"},
    {"ready to draw|quick on the draw|quick to draw", "knight|sword|pencil|artist|cowboy"},
};

// The other stock pairing: a punch line that only names what its animal or object is famous for
// (the zebra's "black and white", the octopus's arms, the goldfish's memory), matched as above.
constexpr StockPun kFamousTraits[] = {
    {"say(?:s|ing)? (?:cheese|(?:its|their) (?:own )?names?)|smil(?:e|es|ed|ing)", "cheese"},
    {"twist(?:s|ed|ing|y)?|knot(?:s|ted)?", "pretzel"},
    {"black(?: and |-and-)white|strip(?:e|es|ed|y)", "zebra|panda|penguin|skunk|dalmatian"},
    {"shells?|(?:its|his|her|their) (?:own )?(?:home|house)|moving (?:van|truck)s?", "turtle|tortoise|snail|hermit crab"},
    {"(?:eight )?arms|tentacles|hug(?:s|ged|ging)?", "octopus|squid"},
    {"grand(?:child|children|son|daughter|ma|mother|pa|father)s?|(?:wrist ?)?watch(?:es)?", "grandfather clock"},
    {"memor(?:y|ies)|forg(?:et|ets|ot|otten|etting)|remember(?:s|ed|ing)?|(?:the|its) first(?: time)?", "goldfish"},
    {"memor(?:y|ies)|forg(?:et|ets|ot|otten|etting)|remember(?:s|ed|ing)?", "elephant"},
    {"blend(?:s|ed|ing)? in|camouflag(?:e|ed)|chang(?:e|es|ed|ing) colou?rs?|invisible|green", "chameleon"},
    {"missing|steal(?:s|ing)?|stole|stolen|shin(?:y|ier)|sparkl(?:e|es|ing|y)", "magpie|jackdaw"},
    {"humps?|fill(?:s|ed|ing)? up|thirsty|water", "camel"},
    {"under ?water|below the surface|tip of", "iceberg"},
    {"mistakes?|rub(?:s|bed|bing)? (?:it |them )?out", "eraser"},
    {"knock(?:s|ed|ing)?", "doorbell"},
    {"(?:put|puts|putting|gain(?:s|ed|ing)?) (?:it|them|the weight|weight)(?: all)? back on|full again|diet(?:s|ing)?",
     "moon"},
    {"necks?|tall(?:er|est)?|(?:next|last) (?:winter|year)", "giraffe"},
    {"slow(?:ly|er|est)?|late|(?:next|a|last) (?:one|year)", "sloth"},
    {"pouch(?:es)?|pocket", "kangaroo"},
    {"lights?|glow(?:s|ed|ing)?", "firefly|fireflies|glowworm"},
    {"melt(?:s|ed|ing)?|puddle", "snowman|snowmen|icicle|popsicle"},
    {"disappear(?:s|ed|ing)?|vanish(?:es|ed|ing)?|swallow(?:s|ed)?", "black hole"},
    {"(?:catch|catches|caught|eat|eats|ate|catching|eating) (?:the |some )?flies", "frog|toad|prince"},
    {"pop(?:s|ped|ping)?|(?:very )?short party", "hedgehog|porcupine"},
    {"morning|dawn|sunrise", "rooster"},
    {"more minutes|hibernat(?:e|es|ed|ing|ion)|slept|sleep(?:s|ing)?", "bear"},
    {"(?:came|comes?|coming|pop(?:s|ped|ping)?) up|dig(?:s|ging)?|dug|tunnel(?:s|led|ling|ed|ing)?|underground|"
     "burrow(?:s|ed|ing)?|blind|(?:can't|cannot|couldn't) see",
     "mole"},
    {"talk(?:s|ed|ing)?|repeat(?:s|ed|ing)?|cop(?:y|ies|ied|ying)|mimic(?:s|ked|king)?|crackers?|"
     "(?:say|says|said|saying) (?:it|that|everything|every word) back",
     "parrot"},
    {"lights?|flash(?:es|ed|ing)?|beams?|shin(?:e|es|ed|ing)|blink(?:s|ed|ing)?|where (?:it|he|she) (?:is|was)|"
     "(?:see|saw|seen|sees) (?:it|him|her|them) coming",
     "lighthouse"},
    {"slow(?:ly|er|est|ness)?|late(?:r|st)?|rac(?:e|es|ed|ing)|hares?|finish(?:ing)? line|won|wins?|winning",
     "tortoise|turtle|snail"},
};

// The same pun made in one word: a word of the pair found inside a longer word of the punch line,
// the rest of which is a word of its own and no mere ending (the lime's "limelight", the mole's
// "molehill", the bookworm's "cookbook"; not the snow's "snowed").
constexpr int CompoundRestLength = 3;

QString stockPunProblem(const HumorousPair &pair)
{
    struct Compiled {
        QRegularExpression idiom, things;
        bool trait;
    };
    static const QList<Compiled> puns = [] {
        QList<Compiled> list;
        const auto add = [&list](const StockPun &pun, bool trait) {
            list << Compiled{QRegularExpression(QStringLiteral("\\b(?:%1)\\b").arg(QLatin1String(pun.idiom))),
                             QRegularExpression(QStringLiteral("\\b(%1)(?:s|es)?\\b").arg(QLatin1String(pun.things))),
                             trait};
        };
        for (const StockPun &pun : kStockPuns)
            add(pun, false);
        for (const StockPun &pun : kFamousTraits)
            add(pun, true);
        return list;
    }();
    static const QSet<QString> endings{
        QStringLiteral("ing"),  QStringLiteral("ings"), QStringLiteral("ers"),  QStringLiteral("ies"),
        QStringLiteral("est"),  QStringLiteral("ful"),  QStringLiteral("ness"), QStringLiteral("less"),
        QStringLiteral("ment"), QStringLiteral("ship"), QStringLiteral("able"), QStringLiteral("hood"),
        QStringLiteral("ish"),  QStringLiteral("ous"),  QStringLiteral("ier"),  QStringLiteral("ily")};
    const QString setUp = pair.setUp.join(QLatin1Char(' ')).toCaseFolded();
    const QString punchLine = pair.punchLine.join(QLatin1Char(' ')).toCaseFolded();
    const QString whole = setUp + QLatin1Char(' ') + punchLine;
    const auto problem = [](const QString &pun, const QString &thing, bool trait = false) {
        return (trait ? QStringLiteral("its punch line rests on \"%1\", the stock pairing with the %2; "
                                       "give it a turn of the situation instead")
                      : QStringLiteral("its punch line rests on \"%1\", the stock pun on the %2; "
                                       "give it a turn of the situation instead"))
            .arg(pun, thing);
    };
    for (const Compiled &pun : puns) {
        const QRegularExpressionMatch idiom = pun.idiom.match(punchLine);
        if (!idiom.hasMatch())
            continue;
        // The thing must be named outside the idiom: "roll call" alone is no pun on a roll.
        const QString rest =
            setUp + QLatin1Char(' ')
            + QString(punchLine).replace(idiom.capturedStart(), idiom.capturedLength(), QLatin1Char(' '));
        if (const QRegularExpressionMatch thing = pun.things.match(rest); thing.hasMatch())
            return problem(idiom.captured(), thing.captured(1), pun.trait);
    }
    const QStringList punchWords = plainWords(punchLine);
    for (const QString &word : plainWords(whole)) {
        if (word.size() < CompoundRestLength || isCommonWord(word))
            continue;
        for (const QString &longer : punchWords) {
            const qsizetype rest = longer.size() - word.size();
            if (rest < CompoundRestLength || !(longer.startsWith(word) || longer.endsWith(word)))
                continue;
            if (!endings.contains(longer.startsWith(word) ? longer.right(rest) : longer.left(rest)))
                return problem(longer, word);
        }
    }
    return {};
}

QString shortName(const QStringList &lines)
{
    return lines.isEmpty() ? QString() : lines.first();
}

QByteArray quoted(const QStringList &lines)
{
    return '"' + Cp1252::encode(lines.join(QLatin1Char('*'))) + '"';
}

// Item i's key seen before names the item it repeats (`message` takes its number); the key is
// kept for the items after.
QStringList repeatProblem(QHash<QString, int> &seen, const QString &key, int i, const QString &message)
{
    if (const auto it = seen.constFind(key); it != seen.cend())
        return {message.arg(*it)};
    seen.insert(key, i + 1);
    return {};
}

// Item i's problems, with those its likeness to others gave, each under the item's name.
void addItemProblems(QStringList &problems, const QString &name, QStringList own,
                     const QList<std::pair<int, QString>> &alike, int i)
{
    for (const auto &[item, text] : alike)
        if (item == i)
            own << text;
    for (const QString &p : own)
        problems << name + QStringLiteral(": ") + p;
}

} // namespace

QList<ThoughtLines> parseThoughtBlocks(const QByteArray &utf8)
{
    return rawBlocks(utf8);
}

QList<HumorousPair> parseHumorousBlocks(const QByteArray &utf8)
{
    QList<HumorousPair> pairs;
    for (const QStringList &block : rawBlocks(utf8)) {
        const qsizetype split = block.indexOf(QStringLiteral("--"));
        if (split < 0)
            pairs << HumorousPair{block, {}};
        else
            pairs << HumorousPair{block.mid(0, split), block.mid(split + 1)};
    }
    return pairs;
}

QStringList generalThoughtProblems(const QList<ThoughtLines> &thoughts,
                                   const std::function<bool(const QString &)> &fitsDisplay,
                                   const QStringList &quotes)
{
    QStringList problems;
    if (thoughts.size() != GeneralThoughtCount)
        problems << QStringLiteral("%1 thoughts, not %2").arg(thoughts.size()).arg(GeneralThoughtCount);
    QList<Compared> compared;
    for (int i = 0; i < thoughts.size(); ++i)
        compared << Compared{QStringLiteral("thought %1").arg(i + 1), likeness(thoughts.at(i)),
                             thoughts.at(i).join(QLatin1Char(' '))};
    const auto alike = likenessProblems(compared, quotes);
    QHash<QString, int> seen;
    for (int i = 0; i < thoughts.size(); ++i) {
        const ThoughtLines &lines = thoughts.at(i);
        const QString name = QStringLiteral("thought %1 (\"%2\")").arg(i + 1).arg(shortName(lines));
        QStringList own = countProblems(QStringLiteral("it"), lines, 1, ThoughtMaxLines);
        own << lineBreakProblems(lines);
        for (const QString &line : lines) {
            own << lineProblems(line, ThoughtMaxLineLength);
            if (fitsDisplay && !fitsDisplay(line))
                own << QStringLiteral("line \"%1\" is wider than the display").arg(line);
        }
        own << repeatProblem(seen, likeness(lines), i, QStringLiteral("it repeats thought %1"));
        addItemProblems(problems, name, own, alike, i);
    }
    return problems;
}

QStringList humorousPairProblems(const QList<HumorousPair> &pairs, const QStringList &quotes)
{
    QStringList problems;
    if (pairs.size() != HumorousPairCount)
        problems << QStringLiteral("%1 pairs, not %2").arg(pairs.size()).arg(HumorousPairCount);
    // A pair is compared whole: two jokes alike in set-up and punch line are one joke.
    QList<Compared> compared;
    for (int i = 0; i < pairs.size(); ++i)
        compared << Compared{QStringLiteral("pair %1").arg(i + 1), likeness(pairs.at(i).setUp),
                             (pairs.at(i).setUp + pairs.at(i).punchLine).join(QLatin1Char(' '))};
    auto alike = likenessProblems(compared, quotes);
    alike << partRepeatProblems(pairs) << turnRepeatProblems(pairs);
    QHash<QString, int> seen;
    QList<QRegularExpression> frames;
    for (const WornFrame &frame : kWornFrames)
        frames << QRegularExpression(QString::fromLatin1(frame.pattern));
    QList<int> framed(frames.size(), 0);
    for (int i = 0; i < pairs.size(); ++i) {
        const HumorousPair &pair = pairs.at(i);
        const QString name = QStringLiteral("pair %1 (\"%2\")").arg(i + 1).arg(shortName(pair.setUp));
        QStringList own = countProblems(QStringLiteral("its set-up"), pair.setUp, 1, SetUpMaxLines);
        own << countProblems(QStringLiteral("its punch line"), pair.punchLine, 1, PunchLineMaxLines);
        own << lineBreakProblems(pair.setUp) << lineBreakProblems(pair.punchLine);
        for (const QString &line : pair.setUp + pair.punchLine)
            own << lineProblems(line, HumorousMaxLineLength);
        for (qsizetype f = 0; f < frames.size(); ++f) {
            const WornFrame &frame = kWornFrames[f];
            const QStringList &part = frame.punchLine ? pair.punchLine : pair.setUp;
            if (part.join(QLatin1Char(' ')).contains(frames.at(f)) && ++framed[f] > frame.most)
                own << QStringLiteral("its %1 is \"%2\" once more; at most %3 of the pairs may use it")
                           .arg(frame.punchLine ? QStringLiteral("punch line") : QStringLiteral("set-up"),
                                QLatin1String(frame.name))
                           .arg(frame.most);
        }
        if (const QString pun = stockPunProblem(pair); !pun.isEmpty())
            own << pun;
        own << repeatProblem(seen, likeness(pair.setUp), i, QStringLiteral("its set-up repeats pair %1"));
        addItemProblems(problems, name, own, alike, i);
    }
    return problems;
}

QByteArray generalThoughtsFile(const QList<ThoughtLines> &thoughts)
{
    QByteArray out;
    for (const ThoughtLines &lines : thoughts)
        out += quoted(lines) + "\r\n";
    return out;
}

QByteArray humorousThoughtsFile(const QList<HumorousPair> &pairs)
{
    QByteArray out;
    for (const HumorousPair &pair : pairs)
        out += quoted(pair.setUp) + ',' + quoted(pair.punchLine) + "\r\n";
    return out;
}
