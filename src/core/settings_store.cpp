/*
 * Opens a settings file by looking up its name and record length in SettingsFileTable. Each
 * one-record read or write gets its own freshly opened RecordFile, so no file stays open between
 * calls.
 */
#include "core/settings_store.h"

RecordFile OpenSettingsFile(SettingsFile file)
{
    for (const SettingsFileEntry &e : SettingsFileTable)
        if (e.file == file)
            return RecordFile(QString::fromLatin1(e.name), e.recordLength);
    // Every SettingsFile enumerator needs a row in the table; one without a row reaches this line.
    Q_UNREACHABLE();
}

std::optional<QString> ReadTextSetting(SettingsFile file, int record)
{
    return OpenSettingsFile(file).ReadTextRecord(record);
}

WriteResult WriteTextSetting(SettingsFile file, int record, const QString &text)
{
    return OpenSettingsFile(file).WriteTextRecord(record, text);
}

std::optional<TaggedValue> ReadTaggedSetting(SettingsFile file, int record)
{
    return OpenSettingsFile(file).ReadTaggedRecord(record);
}

WriteResult WriteTaggedSetting(SettingsFile file, int record, const TaggedValue &value)
{
    return OpenSettingsFile(file).WriteTaggedRecord(record, value);
}

std::optional<qint16> ReadIntegerSetting(SettingsFile file, int record)
{
    return OpenSettingsFile(file).ReadIntegerRecord(record);
}

WriteResult WriteIntegerSetting(SettingsFile file, int record, qint16 value)
{
    return OpenSettingsFile(file).WriteIntegerRecord(record, value);
}
