#pragma once

/// The class paths under which the host offers its static methods.
namespace HostClass {

inline constexpr const char* Logger = "com/vantorel/nativeinfo/VantorelLogger";
inline constexpr const char* AppDetails = "com/vantorel/nativeinfo/AppDetails";
inline constexpr const char* AssetManager = "com/vantorel/nativeinfo/VantorelAssetManager";
inline constexpr const char* AlertHelper = "com/vantorel/nativeinfo/NativeAlert";
inline constexpr const char* Activity = "com/vantorel/figurecraft/AppActivity";
inline constexpr const char* Utils = "com/vantorel/figurecraft/utils/Utils";
inline constexpr const char* Migrator = "com/vantorel/figurecraft/migration/AppMigratorWrapper";
inline constexpr const char* AnalyticsLogger = "com.vantorel.analytics.Logger";
inline constexpr const char* Analytics = "com.vantorel.analytics.Analytics";
inline constexpr const char* LocalStore = "com/vantorel/configuration/SharedPreferenceWrapper";
inline constexpr const char* GlobalStore = "com/vantorel/configuration/GlobalSharedPreferenceWrapper";
inline constexpr const char* Rating = "com/vantorel/rating/RatingController";
inline constexpr const char* Printables = "com/vantorel/printables/PrintableController";
inline constexpr const char* EmailReports = "com/vantorel/scheduler/EmailReportService";

} // namespace HostClass

/// What the host posts.
namespace HostNotification {

/// It has taken the address that "registerEmail" gave it.
inline constexpr const char* EmailRegistered = "EmailRegistered";

} // namespace HostNotification

/// The signatures of the host's static methods.
namespace HostSignature {

inline constexpr const char* Void = "()V";
inline constexpr const char* Bool = "()Z";
inline constexpr const char* Long = "()J";
inline constexpr const char* Double = "()D";
inline constexpr const char* String = "()Ljava/lang/String;";
inline constexpr const char* VoidWithString = "(Ljava/lang/String;)V";
inline constexpr const char* StoreGetter = "(Landroid/content/Context;Ljava/lang/String;)Ljava/lang/String;";
inline constexpr const char* StoreSetter = "(Landroid/content/Context;Ljava/lang/String;Ljava/lang/String;)V";
inline constexpr const char* ShowAlert =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;";

} // namespace HostSignature

/// What the host reports for each button of an alert.
namespace HostAlertButton {

inline constexpr int First = -2;
inline constexpr int Second = -1;
inline constexpr int Third = -3;

} // namespace HostAlertButton
