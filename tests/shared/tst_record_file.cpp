// Record files and the settings store, checked byte for byte.
#include "fakes.h"
#include "core/record_file.h"
#include "shared/setting_records.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// An unopenable or missing file gives an empty array, so these checks cannot tell a missing file
// from one of 0 bytes.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QIODevice::WriteOnly truncates, so each call replaces the whole file. A failed QVERIFY here
// returns only from this helper, not from the calling test.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Two bytes, low byte first, keeping only the low 16 bits: le16(8) is "\x08\x00" and le16(0xFFFF)
// is "\xFF\xFF".
QByteArray le16(int v) { return QByteArray(1, char(v & 0xFF)) + QByteArray(1, char((v >> 8) & 0xFF)); }

} // namespace

class TestRecordFile : public QObject {
    Q_OBJECT
private slots:
    // Reading a setting whose file does not exist creates that file at 0 bytes and reads the empty
    // string, not an empty optional.
    void readingMissingFileCreatesIt()
    {
        TestEnvironment env;
        const QString path = env.programFile(QStringLiteral("GColor1.Fil"));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(ReadTextSetting(Settings::TopToolbarSetting), std::optional<QString>(QString()));
        QVERIFY(QFile::exists(path));
        QCOMPARE(QFile(path).size(), 0);
    }

    // Records are numbered from 1 and record n starts at (n - 1) times the record length. With
    // 20-byte records, offset 1080 = 54 * 20 makes TopToolbarSetting record 55 of GColor1.
    void textRecordLaysOutAtItsOffset()
    {
        TestEnvironment env;
        QVERIFY(WriteTextSetting(Settings::TopToolbarSetting, QStringLiteral("OFF")));
        const QByteArray bytes = fileBytes(env.programFile(QStringLiteral("GColor1.Fil")));
        QCOMPARE(bytes.left(1080), QByteArray(1080, '\0'));
        // A text record is a 16-bit little-endian character count followed by the characters.
        QCOMPARE(bytes.mid(1080, 5), QByteArray("\x03\x00OFF", 5));
        // Records 1 to 54 were opened as zero bytes by the write; a count of 0 reads as the empty
        // string.
        for (int n = 1; n <= 54; ++n)
            QCOMPARE(ReadTextSetting(SettingsFile::GColor1, n), std::optional<QString>(QString()));
        QCOMPARE(ReadTextSetting(Settings::TopToolbarSetting), std::optional<QString>(QStringLiteral("OFF")));
        // Past the end of the file.
        QCOMPARE(ReadTextSetting(SettingsFile::GColor1, 300), std::optional<QString>(QString()));
    }

    void textTooLongKeepsOldValue()
    {
        TestEnvironment env;
        const QString path = env.programFile(QStringLiteral("GColor1.Fil"));
        QVERIFY(WriteTextSetting(Settings::ActivityPanelColorSetting, QStringLiteral("16711680")));
        // ActivityPanelColorSetting is record 47 at 920. The file ends right after its 10 bytes,
        // so a write does not pad out the rest of its record.
        QCOMPARE(fileBytes(path).mid(46 * 20), QByteArray("\x08\x00" "16711680", 10));

        const QByteArray before = fileBytes(path);
        // 19 characters need 2 + 19 = 21 bytes, one more than the record holds: the write reports
        // false and no byte changes.
        QVERIFY(!WriteTextSetting(Settings::ActivityPanelColorSetting, QString(19, QLatin1Char('x'))));
        QCOMPARE(fileBytes(path), before);
        // 18 characters are the most a 20-byte record takes.
        QVERIFY(WriteTextSetting(Settings::ActivityPanelColorSetting, QString(18, QLatin1Char('y'))));
        QCOMPARE(*ReadTextSetting(Settings::ActivityPanelColorSetting), QString(18, QLatin1Char('y')));
    }

    // A tagged record starts with a 16-bit tag: 8 is a text with its own 16-bit count, and 3 is a
    // 32-bit little-endian integer. "Sixty!" fits and "Seventy" does not, so GQELM1 records are 10
    // bytes and the value at offset 20 is record 3.
    void taggedValues()
    {
        TestEnvironment env;
        const QString path = env.programFile(QStringLiteral("GQELM1.Fil"));
        QVERIFY(WriteTaggedSetting(Settings::BackgroundSetting, TaggedValue("Def")));
        QCOMPARE(fileBytes(path), QByteArray(20, '\0') + QByteArray("\x08\x00\x03\x00" "Def", 7));
        QCOMPARE(ReadTaggedSetting(Settings::BackgroundSetting)->kind(), TaggedValue::Kind::Text);
        QCOMPARE(ReadTaggedSetting(Settings::BackgroundSetting)->toText(), QStringLiteral("Def"));

        // A colour overwrites the first 6 bytes; a system colour keeps its high bit.
        QVERIFY(WriteTaggedSetting(Settings::BackgroundSetting, TaggedValue(qint32(0xFF0000))));
        // 0xFF0000 little-endian is 00 00 FF 00 after the tag 03 00.
        QCOMPARE(fileBytes(path).mid(20, 6), QByteArray("\x03\x00\x00\x00\xFF\x00", 6));
        QVERIFY(WriteTaggedSetting(Settings::BackgroundSetting, TaggedValue(qint32(0x8000000F))));
        const TaggedValue system = *ReadTaggedSetting(Settings::BackgroundSetting);
        QCOMPARE(system.kind(), TaggedValue::Kind::Integer);
        // Read as a negative qint32, the value casts back to 0x8000000F, so all 32 bits survive
        // the round trip.
        QCOMPARE(quint32(system.toInt()), 0x8000000Fu);

        QVERIFY(WriteTaggedSetting(Settings::BackgroundSetting, TaggedValue()));
        QVERIFY(ReadTaggedSetting(Settings::BackgroundSetting)->isEmpty());
        // A never-written record, kinds the store does not write, and a text over N + 4 <= L.
        QVERIFY(ReadTaggedSetting(SettingsFile::GQELM1, 7)->isEmpty());
        QVERIFY(!WriteTaggedSetting(Settings::BackgroundSetting, TaggedValue(true)));
        QVERIFY(!WriteTaggedSetting(Settings::BackgroundSetting, TaggedValue(2.5)));
        // "Seventy" needs 2 + 2 + 7 = 11 bytes and "Sixty!" needs exactly 10.
        QVERIFY(!WriteTaggedSetting(Settings::BackgroundSetting, TaggedValue("Seventy")));
        QVERIFY(WriteTaggedSetting(Settings::BackgroundSetting, TaggedValue("Sixty!")));
        QCOMPARE(ReadTaggedSetting(Settings::BackgroundSetting)->toText(), QStringLiteral("Sixty!"));
    }

    void integerRecords()
    {
        TestEnvironment env;
        QVERIFY(WriteIntegerSetting(SettingsFile::SWR2, 9, -2));
        // Record 9 of 20-byte records starts at 160. -2 is stored as the two's complement FE FF,
        // and the file ends after those two bytes.
        QCOMPARE(fileBytes(env.programFile(QStringLiteral("SWR2.fil"))).mid(160), QByteArray("\xFE\xFF", 2));
        QCOMPARE(ReadIntegerSetting(SettingsFile::SWR2, 9), std::optional<qint16>(-2));
        QCOMPARE(ReadIntegerSetting(SettingsFile::SWR2, 8), std::optional<qint16>(0));
    }

    // A fixed record has no count. Each field takes exactly its layout width: 4 + 6 + 3 = 13 bytes
    // here, inside a 16-byte record.
    void fixedRecords()
    {
        TestEnvironment env;
        const FixedLayout layout{4, 6, 3};
        const RecordFile file(QStringLiteral("Fixed.Fil"), 16);
        FixedRecord r(layout);
        r.setField(0, QStringLiteral("ab"));
        r.setField(1, QStringLiteral("cut-to-six"));
        QVERIFY(file.WriteFixedRecord(2, r));
        // "ab" is padded with blanks to 4, "cut-to-six" is cut to its first 6, and the unset third
        // field is 3 zero bytes. Record 2 starts at 16.
        QCOMPARE(fileBytes(env.programFile(QStringLiteral("Fixed.Fil"))),
                 QByteArray(16, '\0') + QByteArray("ab  cut-to\0\0\0", 13));

        const FixedRecord back = *file.ReadFixedRecord(2, layout);
        // Padding blanks are not stripped on reading.
        QCOMPARE(back.field(0), QStringLiteral("ab  "));
        QCOMPARE(back.field(1), QStringLiteral("cut-to"));
        // The last field was never assigned: bytes of 0, which trimming blanks leaves alone.
        QCOMPARE(back.field(2), QString(3, QChar(0)));
        QVERIFY(!back.field(2).trimmed().isEmpty());

        // The rest of the record is not touched by a shorter fixed record.
        QVERIFY(file.WriteTextRecord(3, QString(14, QLatin1Char('z'))));
        QVERIFY(file.WriteFixedRecord(3, r));
        QCOMPARE(fileBytes(env.programFile(QStringLiteral("Fixed.Fil"))).mid(32 + 13), QByteArray("zzz"));

        // Widths 10 + 7 = 17 exceed the 16-byte record, so the read gives no value; the write of a
        // 17-wide field reports false.
        QVERIFY(!file.ReadFixedRecord(1, {10, 7}));           // longer than the record
        QVERIFY(!file.WriteFixedRecord(1, FixedRecord({17}))); // longer than the record
        // Record 9 lies beyond the file and reads as the layout's 13 zero bytes.
        QCOMPARE(file.ReadFixedRecord(9, layout)->bytes(), QByteArray(13, '\0'));
    }

    void namesMatchWithoutRegardToCase()
    {
        TestEnvironment env;
        // DisplayModeSetting is record 35 of GColor3: 680 = 34 * 20.
        writeBytes(env.programFile(QStringLiteral("gcolor3.FIL")), QByteArray(680, '\0') + QByteArray("\x03\x00Yes", 5));
        QCOMPARE(ReadTextSetting(Settings::DisplayModeSetting), std::optional<QString>(QStringLiteral("Yes")));
        QVERIFY(WriteTextSetting(Settings::DisplayModeSetting, QStringLiteral("No")));
        // The existing file is found under another case and written in place; no second file is
        // made under the setting's own spelling.
        QVERIFY(!QFile::exists(env.programFile(QStringLiteral("GColor3.Fil"))));
        // Only the count and the new characters are written: "No" covers 4 bytes and the old fifth
        // byte 's' of "Yes" stays.
        QCOMPARE(fileBytes(env.programFile(QStringLiteral("gcolor3.FIL"))).mid(680), QByteArray("\x02\x00Nos", 5));
    }

    void charactersAreWindows1252()
    {
        TestEnvironment env;
        const RecordFile file(QStringLiteral("Names.Fil"));
        QVERIFY(file.WriteTextRecord(1, QStringLiteral("Ren\u00E9 \u20AC \u4E2D")));
        // Characters are stored in Windows-1252: é is E9, € is 80, and a character with no code
        // there becomes '?'. The count 8 is in characters, which here equals bytes.
        QCOMPARE(fileBytes(env.programFile(QStringLiteral("Names.Fil"))), QByteArray("\x08\x00Ren\xE9 \x80 ?", 10));
        // Reading gives back the '?' and not the original character.
        QCOMPARE(*file.ReadTextRecord(1), QStringLiteral("Ren\u00E9 \u20AC ?"));
    }

    // Damaged contents read as the empty value and never reach outside their record.
    void damagedRecordsReadEmpty_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("tagged");
        // A count of 9 needs 11 bytes in a 10-byte record, so the text reads empty. Read as
        // tagged, tag 9 is not a known kind.
        QTest::newRow("length beyond the record") << 10 << (le16(9) + "abcdefgh") << QByteArray() << "";
        // A count of 8 fills the record exactly. As tagged, tag 8 takes "ab" as its count, far
        // beyond the record.
        QTest::newRow("length at the limit") << 10 << (le16(8) + "abcdefgh") << QByteArray("abcdefgh") << "";
        // Tag 8, count 6 and 6 characters fill the 10 bytes exactly. Read as plain text, the count
        // 8 takes the next 8 bytes raw.
        QTest::newRow("tagged text at the limit") << 10 << (le16(8) + le16(6) + "abcdef")
                                                  << QByteArray("\x06\x00" "abcdef", 8) << "abcdef";
        QTest::newRow("tagged text beyond the record") << 10 << (le16(8) + le16(7) + "abcdef")
                                                       << QByteArray("\x07\x00" "abcdef", 8) << "";
        QTest::newRow("unknown tag") << 10 << (le16(5) + "hello") << QByteArray("hello") << "";
        // An integer needs 2 + 4 bytes and the record has 4. As text, a count of 3 exceeds the 2
        // bytes left.
        QTest::newRow("whole number in a short record") << 4 << (le16(3) + "\x01\x02") << QByteArray() << "";
        QTest::newRow("largest length field") << 10 << (le16(0xFFFF) + "abcdefgh") << QByteArray() << "";
        // After the tag, one byte remains, too few for a text's 16-bit count.
        QTest::newRow("no room for a tagged text") << 3 << (le16(8) + "\0") << QByteArray() << "";
    }
    void damagedRecordsReadEmpty()
    {
        QFETCH(int, length);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, text);
        QFETCH(QString, tagged);
        TestEnvironment env;
        // Record 2, between a record of 0x07 bytes and one that holds a valid text.
        QByteArray contents = QByteArray(length, '\x07') + bytes.leftJustified(length, '\0', true);
        contents += QByteArray("\x01\x00Z", 3).leftJustified(length, '\0', true);
        writeBytes(env.programFile(QStringLiteral("Damaged.Fil")), contents);
        const RecordFile file(QStringLiteral("Damaged.Fil"), length);
        // fromLatin1 is enough because the expected bytes are ASCII, on which Windows-1252 agrees.
        QCOMPARE(*file.ReadTextRecord(2), QString::fromLatin1(text));
        const TaggedValue value = *file.ReadTaggedRecord(2);
        QCOMPARE(value.toText(), tagged);
        // For damaged rows the value is empty, not a Text kind holding "".
        QCOMPARE(value.isEmpty(), tagged.isEmpty()); // damaged is empty, not an empty text
        QCOMPARE(*file.ReadTextRecord(3), QStringLiteral("Z"));
    }

    void truncatedFile()
    {
        TestEnvironment env;
        const QString path = env.programFile(QStringLiteral("Cut.Fil"));
        // Record 2 says 8 characters, the file ends after 3 of them.
        writeBytes(path, QByteArray(20, '\0') + le16(8) + "abc");
        const RecordFile file(QStringLiteral("Cut.Fil"), 20);
        // A short read gives the empty string, not the partial "abc".
        QCOMPARE(*file.ReadTextRecord(2), QString());
        writeBytes(path, QByteArray(20, '\0') + le16(8) + le16(3) + "ab");
        QVERIFY(file.ReadTaggedRecord(2)->isEmpty());
        writeBytes(path, QByteArray(20, '\0') + le16(3) + "\x01\x02");
        // Tag 3 is followed by only 2 of the integer's 4 bytes.
        QVERIFY(file.ReadTaggedRecord(2)->isEmpty());
        // One byte of an integer: the missing byte counts as 0.
        writeBytes(path, QByteArray(20, '\0') + "\x05");
        QCOMPARE(*file.ReadIntegerRecord(2), qint16(5));
    }

    void unusableRequests()
    {
        TestEnvironment env;
        const RecordFile file(QStringLiteral("Any.Fil"), 20);
        // Record numbers start at 1, so 0 and -1 are refused with no value and false.
        QVERIFY(!file.ReadTextRecord(0));
        QVERIFY(!file.WriteTextRecord(-1, QStringLiteral("x")));
        // A name that steps to the parent folder is refused.
        QVERIFY(!RecordFile(QStringLiteral("../Escape.Fil")).ReadTextRecord(1));
        // A record length of 0 is refused.
        QVERIFY(!RecordFile(QStringLiteral("Zero.Fil"), 0).WriteTextRecord(1, QString()));
        // A gap opened by a write is bytes of 0.
        QVERIFY(file.WriteIntegerRecord(3, 0x0101));
        // Record 3 starts at 40; bytes 0 to 39 come out as zeros and 0x0101 follows as 01 01.
        QCOMPARE(fileBytes(env.programFile(QStringLiteral("Any.Fil"))), QByteArray(40, '\0') + "\x01\x01");
    }

    void unopenableFileKeepsTheCallersValue()
    {
        TestEnvironment env;
        // A folder where the file should be cannot be opened, whatever the user's rights.
        QVERIFY(QDir(env.programDir()).mkdir(QStringLiteral("Blocked.Fil")));
        // Unlike a missing file, which is created and reads as the empty string, this gives no
        // value at all.
        QVERIFY(!RecordFile(QStringLiteral("Blocked.Fil")).ReadTextRecord(1));
        QVERIFY(!RecordFile(QStringLiteral("Blocked.Fil")).WriteTextRecord(1, QStringLiteral("no")));
    }

    // A file system with no room: a single record and a set of records alike leave the file as
    // it was, say so, and give the system's reason.
    void failedWritesLeaveTheFileAsItWas()
    {
        TestEnvironment env;
        const RecordFile file(QStringLiteral("Room.Fil"), 20);
        const QString path = env.programFile(QStringLiteral("Room.Fil"));
        QVERIFY(file.WriteTextRecord(1, QStringLiteral("first")));
        QVERIFY(file.WriteTextRecord(3, QStringLiteral("third")));
        // 20 bytes of record 1, 20 zero bytes of record 2, and record 3's 2 + 5 = 7 bytes.
        const QByteArray before = fileBytes(path); // 47 bytes: record 3 ends inside its 20
        // A failed write is false and failed(), and it names the bare file name and the reason,
        // with the file unchanged.
        const auto failedWithReason = [&](const WriteResult &r) {
            QVERIFY(r.failed() && !r);
            QCOMPARE(r.fileName, QStringLiteral("Room.Fil"));
            QCOMPARE(r.reason, NoRoomBeyond::reason());
            QCOMPARE(fileBytes(path), before);
        };
        {
            // The size limit holds only within this block; the writes after it have room.
            NoRoomBeyond full(before.size());
            // Record 5 would start at 80, past the 47 bytes the limit allows.
            failedWithReason(file.WriteTextRecord(5, QStringLiteral("past the end"))); // no gap left behind
            // "longer third" needs 14 bytes, ending at 54: the partly written record is restored.
            failedWithReason(file.WriteTextRecord(3, QStringLiteral("longer third"))); // cut short: put back
            // The whole set fails, although record 1 alone would fit in place.
            failedWithReason(file.WriteTextRecords({{1, QStringLiteral("one")}, {4, QStringLiteral("four")}}));
            QVERIFY(file.WriteTextRecord(1, QStringLiteral("1st"))); // in place, no room needed
            QCOMPARE(*file.ReadTextRecord(1), QStringLiteral("1st"));
        }
        // With room, a set of records lands whole; a text too long keeps its record's old value.
        const WriteResult r = file.WriteTextRecords(
            {{2, QStringLiteral("two")}, {3, QString(19, QLatin1Char('x'))}, {6, QStringLiteral("six")}});
        // The set succeeds even though record 3 is skipped: a text too long for its record does
        // not fail the others.
        QVERIFY(r);
        QCOMPARE(*file.ReadTextRecord(1), QStringLiteral("1st"));
        QCOMPARE(*file.ReadTextRecord(2), QStringLiteral("two"));
        QCOMPARE(*file.ReadTextRecord(3), QStringLiteral("third"));
        QCOMPARE(*file.ReadTextRecord(5), QString());
        // Record 6 starts at 100 and takes 2 + 3 bytes.
        QCOMPARE(fileBytes(path).size(), 5 * 20 + 5);

        // No file yet and no room: still no file.
        NoRoomBeyond full(0);
        const RecordFile fresh(QStringLiteral("Fresh.Fil"));
        QVERIFY(fresh.WriteTextRecords({{1, QStringLiteral("a")}}).failed());
        // A failed first write leaves no file, not even an empty one.
        QVERIFY(!QFile::exists(env.programFile(QStringLiteral("Fresh.Fil"))));
    }

    // Several Integers of one command (the planner's four calendar options) land together or not
    // at all; records between them keep their bytes.
    void integerRecordsAllOrNone()
    {
        TestEnvironment env;
        const RecordFile file(QStringLiteral("SWR2.fil"), 20);
        const QString path = env.programFile(QStringLiteral("SWR2.fil"));
        QVERIFY(file.WriteTextRecord(3, QStringLiteral("99")));
        QVERIFY(file.WriteTextRecord(15, QStringLiteral("old")));
        // Record 15 at 280 holds 03 00 "old"; the file is 285 bytes.
        const QByteArray before = fileBytes(path);
        {
            NoRoomBeyond full(before.size());
            // Records 16 and 17 would grow the file past 285, so records 14 and 15 are not written
            // either.
            const WriteResult r = file.WriteIntegerRecords({{14, 1}, {15, 0}, {16, 7}, {17, 1}});
            QVERIFY(r.failed());
            QCOMPARE(r.fileName, QStringLiteral("SWR2.fil"));
            QCOMPARE(r.reason, NoRoomBeyond::reason());
            QCOMPARE(fileBytes(path), before);
        }
        // An invalid record number fails the set before anything is written.
        QVERIFY(!file.WriteIntegerRecords({{0, 1}, {14, 1}}));
        QCOMPARE(fileBytes(path), before);

        QVERIFY(file.WriteIntegerRecords({{14, 1}, {15, 0}, {16, 7}, {17, -1}}));
        const QByteArray after = fileBytes(path);
        // Record 17 starts at 320 and takes 2 bytes.
        QCOMPARE(after.size(), 16 * 20 + 2);
        // Records 1 to 13 keep their bytes, including record 3's "99".
        QCOMPARE(after.left(260), before.left(260));
        QCOMPARE(after.mid(260, 2), le16(1));
        QCOMPARE(after.mid(280, 5), le16(0) + QByteArray("old")); // only the Integer's two bytes change
        QCOMPARE(after.mid(300, 2), le16(7));
        QCOMPARE(after.mid(320, 2), QByteArray("\xFF\xFF"));
        QCOMPARE(*file.ReadIntegerRecord(16), qint16(7));
        QCOMPARE(*file.ReadIntegerRecord(17), qint16(-1));
        // A record too short for an Integer keeps its old value.
        const RecordFile narrow(QStringLiteral("Narrow.Fil"), 1);
        QVERIFY(narrow.WriteIntegerRecords({{2, 5}}));
        QCOMPARE(fileBytes(env.programFile(QStringLiteral("Narrow.Fil"))), QByteArray());
    }

    void shippedFileIsCopiedOnFirstWrite()
    {
        TestEnvironment env;
        // "one" is padded to 128 bytes, so record 2 sits at 128, the default record length.
        writeBytes(env.contentDir() + QStringLiteral("/Shipped.FIL"), le16(3) + "one" + QByteArray(123, '\0') + le16(3) + "two");
        const RecordFile file(QStringLiteral("shipped.fil"));
        QCOMPARE(*file.ReadTextRecord(2), QStringLiteral("two"));
        // Reading draws on the content folder's file without copying it.
        QVERIFY(!QFile::exists(env.programFile(QStringLiteral("Shipped.FIL"))));
        QVERIFY(file.WriteTextRecord(2, QStringLiteral("new")));
        // Record 1 reads back after the write, so the whole shipped file was copied before record
        // 2 changed.
        QCOMPARE(*file.ReadTextRecord(1), QStringLiteral("one"));
        QCOMPARE(*file.ReadTextRecord(2), QStringLiteral("new"));
        // The shipped file itself keeps "two".
        QCOMPARE(fileBytes(env.contentDir() + QStringLiteral("/Shipped.FIL")).mid(128), QByteArray("\x03\x00two", 5));
    }

    // A shipped file that cannot be copied fails the write with the copy's reason: no file of
    // the one record written, and the shipped file as it was.
    void failedCopyOfTheShippedFileFailsTheWrite()
    {
        TestEnvironment env;
        // The 1205-byte shipped file cannot be copied under a limit of 400, although record 2
        // alone would end at 105.
        const QByteArray shipped = le16(3) + "one" + QByteArray(1200, 'x');
        writeBytes(env.contentDir() + QStringLiteral("/Shipped.FIL"), shipped);
        const RecordFile file(QStringLiteral("Shipped.FIL"), 100);
        NoRoomBeyond full(400);
        for (const WriteResult &r : {file.WriteTextRecord(2, QStringLiteral("two")),
                                     file.WriteTextRecords({{2, QStringLiteral("two")}})}) {
            QVERIFY(r.failed());
            QCOMPARE(r.fileName, QStringLiteral("Shipped.FIL"));
            QCOMPARE(r.reason, NoRoomBeyond::reason());
        }
        QVERIFY(!QFile::exists(env.programFile(QStringLiteral("Shipped.FIL"))));
        QCOMPARE(fileBytes(env.contentDir() + QStringLiteral("/Shipped.FIL")), shipped);
        // Reads still come from the shipped file.
        QCOMPARE(*file.ReadTextRecord(1), QStringLiteral("one"));
    }

    void fileInAnotherFolder()
    {
        TestEnvironment env;
        QTemporaryDir target;
        // inFolder looks in the given folder instead of the program folder; the name still matches
        // in any case.
        const RecordFile marker = RecordFile::inFolder(target.path(), QStringLiteral("DiskInfo.Tbk"), 30);
        QVERIFY(marker.WriteTextRecord(1, QStringLiteral("ToDo")));
        QCOMPARE(fileBytes(target.filePath(QStringLiteral("DiskInfo.Tbk"))), QByteArray("\x04\x00ToDo", 6));
        QCOMPARE(*RecordFile::inFolder(target.path(), QStringLiteral("DISKINFO.TBK"), 30).ReadTextRecord(1),
                 QStringLiteral("ToDo"));
        QVERIFY(!QFile::exists(env.programFile(QStringLiteral("DiskInfo.Tbk"))));
    }
};

QTEST_GUILESS_MAIN(TestRecordFile)
#include "tst_record_file.moc"
