/*
 * Registers host methods that answer from the fixture's own fields and write what they are told
 * back into them. A test can thus set up the host by changing a field and check calls by reading
 * one. The constructor first points the file utilities at the built assets and the temporary
 * folder, then registers the methods.
 */
#include "support/StoresTest.h"

#include "data/SQLDataStore.h"
#include "engine/core/HostMethods.h"
#include "engine/io/FileUtils.h"
#include "shell/platform/HostClasses.h"
#include "support/Paths.h"
#include "support/Sql.h"

using namespace engine;

namespace support {

namespace {

const std::string& textAt(const HostArguments& arguments, std::size_t index) {
    return std::get<std::string>(arguments.at(index));
}

template <class Value>
void offerDetail(const char* method, const char* signature, const Value& value) {
    // The value is captured by reference, so a change a test makes after construction is what the
    // next call returns. The field must outlive any call.
    hostMethods().add(HostClass::AppDetails, method, signature, [&value](const HostArguments&) { return value; });
}

void offerSink(const char* hostClass, const char* method, const std::function<void(const std::string&)>& sink) {
    hostMethods().add(hostClass, method, HostSignature::VoidWithString, [sink](const HostArguments& arguments) {
        sink(textAt(arguments, 0));
        return HostValue();
    });
}

void offerStore(const char* hostClass, const std::string& name, std::map<std::string, std::string>& store) {
    hostMethods().add(hostClass, "getItemFrom" + name, HostSignature::StoreGetter,
                      [&store](const HostArguments& arguments) {
                          // The key is argument 1 and, in the setter, the value is argument 2;
                          // argument 0 is not looked at. A missing key gives an empty HostValue,
                          // while a stored empty string is returned as a string.
                          const auto item = store.find(textAt(arguments, 1));
                          return item == store.end() ? HostValue() : item->second;
                      });
    hostMethods().add(hostClass, "setItemIn" + name, HostSignature::StoreSetter,
                      [&store](const HostArguments& arguments) {
                          store[textAt(arguments, 1)] = textAt(arguments, 2);
                          return HostValue();
                      });
}

} // namespace

StoresTest::StoresTest() {
    FileUtils::instance().setAssetRoot(assetsDirectory());
    FileUtils::instance().setWritablePath(writable.path());

    offerDetail("getVersionName", HostSignature::String, versionName);
    offerDetail("getPackageName", HostSignature::String, packageName);
    offerDetail("isUserCountryIndia", HostSignature::Bool, inIndia);
    offerStore(HostClass::LocalStore, "LocalStore", localStore);
    offerStore(HostClass::GlobalStore, "GlobalStore", globalStore);
    // Lines are joined with nothing between them.
    offerSink(HostClass::Logger, "LOG", [this](const std::string& line) { log += line; });

    const auto record = [this](const char* hostClass, const char* method) {
        // The parentheses make a string first, since adding ' ' to the bare pointer would only
        // move it. Method "start" told "x" is kept as "start x", without its class.
        offerSink(hostClass, method,
                  [this, method](const std::string& text) { calls.push_back(method + (' ' + text)); });
    };
    record(HostClass::AnalyticsLogger, "start");
    record(HostClass::AnalyticsLogger, "updateUserProfile");
    record(HostClass::AnalyticsLogger, "onRaiseEvent");
    record(HostClass::Rating, "showInAppRatingPopup");
    record(HostClass::Printables, "downloadPDF");
}

std::string StoresTest::query(const std::string& statement) {
    return sql::query(SQLDataStore::getDatabasePath(), statement);
}

void StoresTest::execute(const std::string& script) {
    sql::execute(SQLDataStore::getDatabasePath(), script);
}

} // namespace support
