// Setting values as a damaged settings file gives them: a colour text, a font size, a tagged
// background. Each gives a value the program can use, never a crash or an overflow.
#include "fuzz_support.h"
#include "platform/colors.h"
#include "core/cp1252.h"
#include "core/vb.h"
#include "core/record_file.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    // A colour record as the panels read it: "Default" or a colour number as text.
    const QString colour = Vb::RTrim(RecordCodec::decodeText(bytes, 20));
    bool ok = false;
    const quint32 number = Colors::fromText(colour, &ok);
    Colors::toQColor(number);
    if (ok)
        fuzz::require(Colors::fromText(Colors::toText(number)) == number);

    // A font size record: a number of points, kept only when it is one.
    const double points = Cp1252::decode(bytes).toDouble(&ok);
    if (ok && std::isfinite(points))
        Vb::Round(points);

    // The background: a tagged value naming a colour or one of the sixteen pictures.
    const TaggedValue background = RecordCodec::decodeTagged(bytes, 20);
    const QString picture = ProgramFolder::backgroundPictureFile(background.toText());
    fuzz::require(picture.isEmpty() || (picture.startsWith(QLatin1String("WP")) && ProgramFolder::isBareName(picture)));
    background.toInt();
    background.toDouble();
    background.toBool();
    return 0;
}
