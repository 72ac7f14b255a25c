#pragma once
// The Info rows the upkeep keeps for itself, besides the settings rows the screens keep.
namespace upkeep::inforow {

inline constexpr int LegacyVersion = 2;     // Valu2: the newest version as "1.234"
inline constexpr int BackupFolder = 20;     // Valu: the backup folder
inline constexpr int SchemaMarker = 26;     // Valu2: 66582101 once the visit columns were added
inline constexpr int NewestVersion = 40;    // Valu: the newest version that ran here, "1.2.34"
inline constexpr int ViewFingerprint = 41;  // Valu: the digest of the views made last
inline constexpr int DailyBackup = 42;      // Valu: the day (ISO) whose backup a desk claimed
inline constexpr int PostingChecked = 43;   // Valu: the newest purchase card, issue and invoice the posting repair read

inline constexpr const char *SchemaMarkerDone = "66582101";

}  // namespace upkeep::inforow
