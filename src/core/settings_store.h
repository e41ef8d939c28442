#pragma once
// The settings files: record files of the program folder, each access a complete open, one
// read or write, and close. A read gives std::nullopt when the file cannot be read; the
// caller then keeps the value it had.

#include "core/record_file.h"

#include <array>

enum class SettingsFile { GColor1, GColor2, GColor3, GQELM1, SWR2 };

struct SettingsFileEntry {
    SettingsFile file;
    const char *name;
    int recordLength;
};

inline constexpr std::array<SettingsFileEntry, 5> SettingsFileTable{{
    {SettingsFile::GColor1, "GColor1.Fil", 20},
    {SettingsFile::GColor2, "GColor2.Fil", 20},
    {SettingsFile::GColor3, "GColor3.Fil", 20},
    {SettingsFile::GQELM1, "GQELM1.Fil", 10},
    {SettingsFile::SWR2, "SWR2.fil", 20},
}};

// One numbered record of a settings file; the named records are in setting_records.h.
struct SettingRecord {
    SettingsFile file;
    int record;
};

// The settings file with its record length, for a caller that reads or writes several records.
RecordFile OpenSettingsFile(SettingsFile file);

std::optional<QString> ReadTextSetting(SettingsFile file, int record);
WriteResult WriteTextSetting(SettingsFile file, int record, const QString &text);
std::optional<TaggedValue> ReadTaggedSetting(SettingsFile file, int record);
WriteResult WriteTaggedSetting(SettingsFile file, int record, const TaggedValue &value);
std::optional<qint16> ReadIntegerSetting(SettingsFile file, int record);
WriteResult WriteIntegerSetting(SettingsFile file, int record, qint16 value);

inline std::optional<QString> ReadTextSetting(SettingRecord s) { return ReadTextSetting(s.file, s.record); }
inline WriteResult WriteTextSetting(SettingRecord s, const QString &text)
{
    return WriteTextSetting(s.file, s.record, text);
}
inline std::optional<TaggedValue> ReadTaggedSetting(SettingRecord s) { return ReadTaggedSetting(s.file, s.record); }
inline WriteResult WriteTaggedSetting(SettingRecord s, const TaggedValue &value)
{
    return WriteTaggedSetting(s.file, s.record, value);
}
inline std::optional<qint16> ReadIntegerSetting(SettingRecord s) { return ReadIntegerSetting(s.file, s.record); }
inline WriteResult WriteIntegerSetting(SettingRecord s, qint16 value)
{
    return WriteIntegerSetting(s.file, s.record, value);
}
