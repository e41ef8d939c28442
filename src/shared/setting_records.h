#pragma once
// Every named settings record: which file and which record number. Each window's records are
// listed under it; a window writes only its own.

#include "core/settings_store.h"

namespace Settings {

// Main window and shared services
// Text: "Default" or a colour number in decimal; read by every activity and Zivu window.
inline constexpr SettingRecord ActivityPanelColorSetting{SettingsFile::GColor1, 47};
// Text: "OFF" when the main toolbar has been removed, empty when shown.
inline constexpr SettingRecord TopToolbarSetting{SettingsFile::GColor1, 55};
// Text: "Yes" smaller display, "No" full screen.
inline constexpr SettingRecord DisplayModeSetting{SettingsFile::GColor3, 35};
// Tagged: a colour number, or the text "Def" for the system default colour.
inline constexpr SettingRecord BackgroundSetting{SettingsFile::GQELM1, 3};
// Texts: sound setting codes, or "Yes"/"No" for the opening and closing sounds.
inline constexpr SettingRecord CorrectSoundSetting{SettingsFile::SWR2, 3};
inline constexpr SettingRecord IncorrectSoundSetting{SettingsFile::SWR2, 4};
inline constexpr SettingRecord OpeningClosingSoundsSetting{SettingsFile::SWR2, 6};

// Famous Quotes: its upper and lower panels. Texts: "Default" or a colour number.
inline constexpr SettingRecord QuotesUpperPanelColorSetting{SettingsFile::GColor1, 48};
inline constexpr SettingRecord QuotesLowerPanelColorSetting{SettingsFile::GColor1, 49};

// Thoughts: the display style of General Thoughts and the two panels of Humorous Thoughts.
// Texts: "Default" or a colour number; a font name; a size ("13.5"); "True" or "False".
inline constexpr SettingRecord ThoughtsAreaColorSetting{SettingsFile::GColor2, 1};
inline constexpr SettingRecord ThoughtsTextColorSetting{SettingsFile::GColor2, 2};
inline constexpr SettingRecord ThoughtsFontNameSetting{SettingsFile::GColor2, 3};
inline constexpr SettingRecord ThoughtsFontSizeSetting{SettingsFile::GColor2, 4};
inline constexpr SettingRecord ThoughtsFontBoldSetting{SettingsFile::GColor2, 31};
inline constexpr SettingRecord ThoughtsFontItalicSetting{SettingsFile::GColor2, 32};
inline constexpr SettingRecord HumorousUpperPanelColorSetting{SettingsFile::GColor2, 7};
inline constexpr SettingRecord HumorousLowerPanelColorSetting{SettingsFile::GColor2, 8};

// Daily Planner. Texts: the boxes' text colour number; the month grid's background, "WP" and a
// picture number, "Default" or a colour number.
inline constexpr SettingRecord PlannerTextColorSetting{SettingsFile::GColor2, 21};
inline constexpr SettingRecord PlannerGridBackgroundSetting{SettingsFile::GColor2, 33};
// Integers, written together when the Calendar Options panel closes: 0 one month, 1 two; 0 week
// numbers shown, 1 hidden; the first day of the week, 1 Sunday to 7 Saturday (0 never written,
// taken as Sunday); 1 today's date shown, 0 not.
inline constexpr SettingRecord PlannerMonthsSetting{SettingsFile::SWR2, 14};
inline constexpr SettingRecord PlannerWeekNumbersSetting{SettingsFile::SWR2, 15};
inline constexpr SettingRecord PlannerFirstDaySetting{SettingsFile::SWR2, 16};
inline constexpr SettingRecord PlannerShowTodaySetting{SettingsFile::SWR2, 17};

// To Do List. Texts: the content panel's colour number (written, never read back); the grid's
// background as the planner's; the grid's text colour number.
inline constexpr SettingRecord ToDoPanelColorSetting{SettingsFile::GColor1, 32};
inline constexpr SettingRecord ToDoGridBackgroundSetting{SettingsFile::GColor1, 33};
inline constexpr SettingRecord ToDoGridTextColorSetting{SettingsFile::GColor1, 34};

// Birthyear Information. Texts: the content panel's colour number (written, never read back);
// the reading texts' colour number; the price grid's background as the planner's.
inline constexpr SettingRecord BirthyearPanelColorSetting{SettingsFile::GColor2, 5};
inline constexpr SettingRecord BirthyearTextColorSetting{SettingsFile::GColor2, 6};
inline constexpr SettingRecord BirthyearGridBackgroundSetting{SettingsFile::GColor2, 60};

// Shared by the print previews of Thoughts and the To Do List
// Text: "0" no guide lines, "1" guide lines shown.
inline constexpr SettingRecord GuideLinesSetting{SettingsFile::GColor3, 10};
// Daily Planner. Text: "0" no guide lines in the print preview, "1" guide lines shown.
inline constexpr SettingRecord PlannerGuideLinesSetting{SettingsFile::GColor3, 11};

} // namespace Settings
