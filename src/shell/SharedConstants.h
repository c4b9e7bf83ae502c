/*
 * Holds the texts on which separate parts of the game must agree: settings keys, notification
 * names, asset paths and the words sent to analytics. They sit in nested namespaces by use, and
 * one identifier may stand for different texts in two of them, as `StudentCreated` does in
 * `Notification` and `Event`. Each constant is `inline constexpr`, so including the header in many
 * sources still defines one object. An identifier can be renamed along with its uses; the text is
 * the contract with whatever stores or receives it.
 */
#pragma once

/// The texts that many parts of the game know by name. Compare them by text (one side a std::string), never by address.
namespace SharedConstants {

/// The key of the name that the first student gets.
inline constexpr const char* DefaultStudentName = "learner";

/// The node name by which the back key recognises the home screen.
inline constexpr const char* HomeLayerName = "Home";

// `EventTracker` adds the app's display name to the stages and actions it sends to this shared
// property, and leaves it off those sent to the edition's own id.
inline constexpr const char* WebAnalyticsPropertyId = "UA-31807749-05";

namespace Language {
// The codes have the usual form of language tags: a language, then perhaps a region such as "US"
// or a script such as "Hans". Equality is on the whole text, so "en-US" does not equal `English`,
// and code that wants any kind of English has to test the language part.
inline constexpr const char* English = "en";
inline constexpr const char* EnglishUS = "en-US";
inline constexpr const char* EnglishIndia = "en-IN";
// Chinese is told apart by script, not by region, so a region code such as "zh-TW" matches neither
// of these without a mapping.
inline constexpr const char* ChineseSimplified = "zh-Hans";
inline constexpr const char* ChineseTraditional = "zh-Hant";
inline constexpr const char* German = "de";
inline constexpr const char* Spanish = "es";
inline constexpr const char* French = "fr";
inline constexpr const char* Italian = "it";
inline constexpr const char* Japanese = "ja";
inline constexpr const char* Korean = "ko";
inline constexpr const char* PortugueseBrazil = "pt-BR";
inline constexpr const char* Russian = "ru";
} // namespace Language

/// Names under which the assets hold a face; FontUtil picks one for each role.
namespace Font {
// Some entries carry a folder and others are bare file names, so pass the text on whole. A file
// moved within the assets needs its path changed here too.
inline constexpr const char* MPlusRoundedExtraBold = "ui-assets/MPLUSRounded1c-ExtraBold.ttf";
inline constexpr const char* PoppinsRegular = "Poppins-Regular.ttf";
inline constexpr const char* OpenSansRegular = "OpenSans-Regular.ttf";
inline constexpr const char* EbGaramondRegular = "EBGaramond-Regular.ttf";
inline constexpr const char* RobotoCondensedLightItalic = "RobotoCondensed-LightItalic.ttf";
inline constexpr const char* UbuntuBold = "Ubuntu-B.ttf";
inline constexpr const char* UbuntuBoldItalic = "Ubuntu-BI.ttf";
inline constexpr const char* Prototype = "Prototype.ttf";
inline constexpr const char* Digital7 = "digital-7.ttf";
inline constexpr const char* LatoRegular = "Lato-Regular.ttf";
inline constexpr const char* FontdinerSwanky = "FontdinerSwanky.ttf";
// A `.ttc` is a collection that can hold several faces, unlike the `.ttf` files around it.
inline constexpr const char* Chalkboard = "Chalkboard.ttc";
// Not the same text as `OnboardingCaveatBrush`, which names a file of the same name in an
// onboarding folder; replacing one file leaves the other as it is.
inline constexpr const char* CaveatBrush = "CaveatBrush-Regular.ttf";
// The one entry without a file extension, so code that derives anything from the extension must
// allow for none.
inline constexpr const char* Grinched = "Grinched";
inline constexpr const char* ArchitectsDaughter = "ArchitectsDaughter.ttf";
inline constexpr const char* PixelSplitterBold = "PixelSplitter-Bold.ttf";
inline constexpr const char* DosisRegular = "Dosis-Regular.ttf";
inline constexpr const char* ShadowsIntoLight = "ShadowsIntoLightTwo-Regular.ttf";
inline constexpr const char* CaboldComic = "Cabold Comic demo.otf";
inline constexpr const char* Arial = "Arial.ttf";
inline constexpr const char* ArialBold = "Arial Bold.ttf";
inline constexpr const char* LatoBlack = "Lato-Black.ttf";
inline constexpr const char* LatoBold = "Lato-Bold.ttf";
inline constexpr const char* YuppySc = "YuppySC-Regular.otf";
inline constexpr const char* CompactRoundedRegular = "ui-assets/SF-Compact-Rounded-Regular.ttf";
inline constexpr const char* CompactRoundedSemibold = "ui-assets/SF-Compact-Rounded-Semibold.ttf";
inline constexpr const char* RockwellRegular = "ui-assets/Rockwell-Regular.ttf";
inline constexpr const char* NotoSansKo = "NotoSansKO-Regular.otf";
// The lower-case "medium" is part of the name, and matters wherever file names are case-sensitive.
inline constexpr const char* CompactDisplayMedium = "onboarding-assets/SF-Compact-Display-medium.otf";
inline constexpr const char* OnboardingCaveatBrush = "onboarding-assets/ChildParentTeacher/CaveatBrush-Regular.ttf";
inline constexpr const char* SourceHanSerifTc = "SourceHanSerifTC-Bold.otf";
} // namespace Font

/// Categories, actions and labels of the screen-and-event tracker.
namespace Tracker {
// `EventTracker` joins category, action and label with underscores for `ServerSettings`. Changing
// a word here therefore changes the joined name as well, and later events no longer share a name
// with earlier ones.
inline constexpr const char* Game = "Game";
inline constexpr const char* Parent = "Parent";
inline constexpr const char* Result = "Result";
inline constexpr const char* ResultScreen = "ResultScreen";
inline constexpr const char* Setup = "Setup";
inline constexpr const char* StoryMode = "StoryMode";
// `EventTracker` takes `Start`, `End`, `Completed` and `AchievementUnlocked` for progress and does
// not forward them to `ServerSettings`, whatever their category. Using one of them as the action
// of an unrelated event would keep that event from there too.
inline constexpr const char* Start = "Start";
inline constexpr const char* End = "End";
// The spaces go out as they are: joining puts underscores between words and replaces nothing
// inside them.
inline constexpr const char* LevelFailedReason = "Level Failed Reason";
inline constexpr const char* ShowResultScreen = "ShowResultScreen";
inline constexpr const char* PlayNextLevel = "PlayNextLevel";
inline constexpr const char* GoToMenu = "GoToMenu";
inline constexpr const char* Completed = "Completed";
inline constexpr const char* AchievementUnlocked = "AchievementUnlocked";
inline constexpr const char* CreateStudent = "CreateStudent";
inline constexpr const char* LoginStudent = "LoginStudent";
inline constexpr const char* RatingPromptRateUsClickedOnUpgrade = "RatingPromptRateUsClickedOnUpgrade";
inline constexpr const char* RatingPromptNoThanksClickedOnUpgrade = "RatingPromptNoThanksClickedOnUpgrade";
inline constexpr const char* RateUsSettingsClicked = "RateUsSettingsClicked";
inline constexpr const char* AppStoreAppOpenedForRating = "AppStoreAppOpenedForRating";
// Cleared and failed are separate actions, here and for the other gates below, so a count of
// attempts has to add both.
inline constexpr const char* RateUsClearedAgeGate = "RateUsClearedAgeGate";
inline constexpr const char* RateUsFailedAgeGate = "RateUsFailedAgeGate";
inline constexpr const char* DeleteStudentClearedAgeGate = "DeleteStudentClearedAgeGate";
inline constexpr const char* DeleteStudentFailedAgeGate = "DeleteStudentFailedAgeGate";
inline constexpr const char* Unknown = "Unknown";
inline constexpr const char* Rating = "Rating";
inline constexpr const char* LevelEndTryRating = "LevelEndTryRating";
inline constexpr const char* ShowRatingPrompt = "showRatingPrompt";
inline constexpr const char* CrossPromoteFlow = "CrossPromoteFlow";
// Logged under `CrossPromoteFlow` when the rating gate is cleared, just before the store is
// opened; the rating outcome follows as an event of its own.
inline constexpr const char* OurAppsGateCleared = "OurAppsGateCleared";
inline constexpr const char* HomeShowReportClicked = "HomeShowReportClicked";
inline constexpr const char* LevelPicker = "LevelPicker";
// An alias, so a new name for the home screen's node also changes the word used in tracking.
inline constexpr const char* Home = HomeLayerName;
inline constexpr const char* EmailReportSubscribed = "EmailReportSubscribed";
inline constexpr const char* EmailReportSubscribedFlow2 = "EmailReportSubscribedFlow2";
inline constexpr const char* EmailReportUnsubscribed = "EmailReportUnsubscribed";
inline constexpr const char* EmailReportSkipped = "EmailReportSkipped";
inline constexpr const char* NotAutoNavigatedToLastScreen = "NotAutoNavigatedToLastScreen";
inline constexpr const char* ContactUs = "ContactUs";
inline constexpr const char* RateUsContactUsClicked = "RateUsContactUsClicked";
inline constexpr const char* FeedbackClearedAgeGate = "FeedbackClearedAgeGate";
inline constexpr const char* FeedbackFailedAgeGate = "FeedbackFailedAgeGate";
inline constexpr const char* PrintablesClearedAgeGate = "PrintablesClearedAgeGate";
inline constexpr const char* PrintablesFailedAgeGate = "PrintablesFailedAgeGate";
inline constexpr const char* ContactUsClearedAgeGate = "ContactUsClearedAgeGate";
inline constexpr const char* ContactUsFailedAgeGate = "ContactUsFailedAgeGate";
inline constexpr const char* RateUsParentsClicked = "RateUsParentsClicked";
inline constexpr const char* Printables = "Printables";
inline constexpr const char* Feedback = "Feedback";
inline constexpr const char* Terms = "Terms";
inline constexpr const char* PrivacyPolicy = "PrivacyPolicy";
} // namespace Tracker

/// Which action a parental gate guards.
namespace Gate {
// The prefix sets these apart from `Tracker` words with the same identifier: `Gate::Feedback` is
// "parentalGateForFeedback", `Tracker::Feedback` just "Feedback". `EventLoggerCallback` hands
// `RateUs` to the gate it builds.
inline constexpr const char* RateUs = "parentalGateForRateUs";
inline constexpr const char* ContactUs = "parentalGateForContactUs";
inline constexpr const char* DeleteStudent = "parentalGateForDeleteStudent";
inline constexpr const char* Feedback = "parentalGateForFeedback";
inline constexpr const char* Printables = "parentalGateForPrintables";
} // namespace Gate

namespace Notification {
/// These two ask a running level to open and to close its pause menu.
inline constexpr const char* AutoPause = "trigger_autopause";
inline constexpr const char* AutoUnpause = "trigger_autounpause";
inline constexpr const char* LanguageChange = "LanguageChange";
inline constexpr const char* OurAppsClicked = "OurAppsClicked";
// The text begins with "k" and the identifier does not, so a name typed by hand from the
// identifier would reach no observer of this one. Post and observe through the constant.
inline constexpr const char* UserCreated = "kUserCreated";
inline constexpr const char* StudentCreated = "kStudentCreated";
inline constexpr const char* StudentUpdated = "kStudentUpdated";
inline constexpr const char* StudentGradeChanged = "studentGradeChanged";
inline constexpr const char* ActiveUserChanged = "active_user_changed";
inline constexpr const char* RemoteSettingsAvailable = "remote_settings_available";
inline constexpr const char* RaiseEvent = "RaiseEvent";
// Post this only once the session holds the address: `EventTracker` reads it from there on
// arrival, not from the notification.
inline constexpr const char* UserIdentifiedByEmail = "UserIdentifiedByEmail";
inline constexpr const char* LoadingLayerOnStart = "LoadingLayerOnStart";
inline constexpr const char* LoadingLayerOnEnd = "LoadingLayerOnEnd";
inline constexpr const char* LoadingLayerProgressBar = "LoadingLayerProgressBar";
inline constexpr const char* LoadingLayerOnSuccess = "LoadingLayerOnSuccess";
inline constexpr const char* LoadingLayerOnFailure = "LoadingLayerOnFailure";
inline constexpr const char* LoadingLayerOnError = "LoadingLayerOnError";
} // namespace Notification

/// Keys and names in the engine's key-value settings.
namespace Setting {
// Changing a key's text makes values saved under the old one unreachable, as nothing here maps old
// keys to new.
inline constexpr const char* SelectedLanguage = "selectedLanguage";
inline constexpr const char* StudentId = "studentId";
inline constexpr const char* StudentLogin = "studentLogin";
inline constexpr const char* StudentFirstName = "studentFirstName";
inline constexpr const char* StudentLastName = "studentLastName";
inline constexpr const char* StudentGradeCode = "studentGradeCode";
inline constexpr const char* Music = "music";
inline constexpr const char* Sound = "sound";
inline constexpr const char* ScoreMultiplier = "_score_multiplier_";
inline constexpr const char* MoveEvery = "_move_every_";
inline constexpr const char* LastFewSeconds = "_last_few_seconds_";
inline constexpr const char* SkipVantorelConfiguration = "skipVantorelConfiguration";
} // namespace Setting

/// Of levels and attempts.
namespace Status {
// `Status::Completed` and `Tracker::Completed` differ only in case, and a plain text comparison
// heeds it: swapping them compiles but does not match.
inline constexpr const char* InProgress = "IN_PROGRESS";
inline constexpr const char* NotStarted = "NOT_STARTED";
inline constexpr const char* Completed = "COMPLETED";
inline constexpr const char* Failed = "FAILED";
} // namespace Status

namespace LevelType {
inline constexpr const char* Bridge = "BRIDGE";
inline constexpr const char* Balancing = "BALANCING";
inline constexpr const char* FireWater = "FIRE_WATER";
} // namespace LevelType

/// Keys and values of the configuration shared with the maker's other apps.
namespace Configuration {
// Other apps rely on the same texts, so a change here breaks the exchange unless they change as
// well.
inline constexpr const char* UserEmail = "com.vantorel.user.email";
inline constexpr const char* Students = "com.vantorel.students";
inline constexpr const char* AppUsage = "com.vantorel.app.usage";
inline constexpr const char* EmailRemoved = "email_removed";
} // namespace Configuration

/// Names of analytics events.
namespace Event {
// Spaced and unspaced forms stand side by side, such as "Level Played" and "EmailAdded", so an
// event's name can't be derived from its identifier.
inline constexpr const char* EmailAdded = "EmailAdded";
inline constexpr const char* StudentCreated = "StudentCreated";
inline constexpr const char* StudentDeleted = "StudentDeleted";
inline constexpr const char* LevelPlayed = "Level Played";
inline constexpr const char* ParentSectionOpened = "Parent Section Opened";
inline constexpr const char* FirstLaunch = "First Launch";
inline constexpr const char* StoreOpenedForRating = "Store Opened For Rating";
inline constexpr const char* AppLaunched = "App Launched";
inline constexpr const char* LoadingScreenShown = "Loading Screen Shown";
inline constexpr const char* LoadingScreenClosed = "Loading Screen Closed";
inline constexpr const char* LoadingScreenCloseButtonClicked = "Loading Screen Close Button Clicked";
inline constexpr const char* LocaleDownload = "Locale Download";
inline constexpr const char* LocaleDownloadRequested = "Locale Download Requested";
inline constexpr const char* LocaleDownloadSucceeded = "Locale Download Succeeded";
inline constexpr const char* LocaleDownloadFailed = "Locale Download Failed";
inline constexpr const char* LocaleDownloadCancelled = "Locale Download Cancelled";
inline constexpr const char* LocaleFlagClicked = "Locale Flag Clicked";
inline constexpr const char* OtherAppOpened = "Other App Opened";
inline constexpr const char* Rating = "Rating";
inline constexpr const char* RatingParentalGateCleared = "RatingParentalGateCleared";
inline constexpr const char* RatingParentalGateFailed = "RatingParentalGateFailed";
// Raised for any of three causes, too few stars, too few runs or a rating already asked for,
// without saying which.
inline constexpr const char* RatingConditionsNotMet = "RatingConditionsNotMet";
// Raised before the host is asked to show the popup, so it counts requests and not popups seen.
inline constexpr const char* RatingConditionsMet = "RatingConditionsMet";
inline constexpr const char* RatingPromptShownOnUpgrade = "RatingPromptShownOnUpgrade";
} // namespace Event

/// Names of the properties of analytics events and of the profile.
namespace Property {
inline constexpr const char* EventName = "EventName";
inline constexpr const char* Grade = "Grade";
inline constexpr const char* App = "App";
inline constexpr const char* AppCode = "AppCode";
inline constexpr const char* Email = "Email";
inline constexpr const char* MsgEmail = "MSG-email";
inline constexpr const char* MsgPush = "MSG-push";
inline constexpr const char* AppsInstalled = "Apps Installed";
inline constexpr const char* UserType = "user_type";
inline constexpr const char* ClassCode = "class_code";
inline constexpr const char* Name = "Name";
inline constexpr const char* Duration = "Duration";
inline constexpr const char* EndReason = "End Reason";
inline constexpr const char* InstallationTimestamp = "Installation Timestamp";
inline constexpr const char* Source = "Source";
inline constexpr const char* Reason = "Reason";
inline constexpr const char* Flow = "Flow";
// Differs from `LocaleCode` only in the case of the first letter: "Locale" and "locale" are two
// properties, which a case-insensitive lookup would merge.
inline constexpr const char* Locale = "Locale";
inline constexpr const char* Status = "status";
inline constexpr const char* SourceAppCode = "SourceAppCode";
inline constexpr const char* LocaleCode = "locale";
} // namespace Property

namespace PropertyValue {
inline constexpr const char* Network = "Network";
inline constexpr const char* Storage = "Storage";
inline constexpr const char* SettingsPage = "SettingsPage";
// Written with a space and a small "p", unlike `SettingsPage`; a filter on the value has to use
// this exact form.
inline constexpr const char* HomePage = "Home page";
inline constexpr const char* DefaultResultLayer = "Default Result Layer";
} // namespace PropertyValue

} // namespace SharedConstants
