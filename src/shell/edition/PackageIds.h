/*
 * Lists the host package names as compile-time C strings, in free and paid pairs. They are
 * pointers, so compare one with a std::string, not with another pointer. Match whole names:
 * "com.vantorel.figurecraft" is a paid name and also the start of five others.
 */
#pragma once

/// The package name of each edition that this library serves.
namespace PackageId {

// Has no underscore before "free", unlike the other free names, so adding "_free" to the paid name
// does not give it.
inline constexpr const char* TallyArchesFree = "com.vantorel.figurecraftfree";
inline constexpr const char* TallyArchesPaid = "com.vantorel.figurecraft";
inline constexpr const char* PivotPuzzleFree = "com.vantorel.figurecraft_tumbleweaver_free";
inline constexpr const char* PivotPuzzlePaid = "com.vantorel.figurecraft_tumbleweaver";
inline constexpr const char* SumLanternFree = "com.vantorel.figurecraft_embertide_free";
inline constexpr const char* SumLanternPaid = "com.vantorel.figurecraft_embertide";

inline constexpr const char* CS1Free = "com.vantorel.crittersums_free";
inline constexpr const char* CS1Paid = "com.vantorel.crittersums";
inline constexpr const char* CS2Free = "com.vantorel.crittersums2_free";
inline constexpr const char* CS2Paid = "com.vantorel.crittersums2";
inline constexpr const char* CS2MultiFree = "com.vantorel.crittersums2_multi_free";
inline constexpr const char* CS2MultiPaid = "com.vantorel.crittersums2_multi";

} // namespace PackageId
