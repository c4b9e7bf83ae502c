/*
 * Fetches a PDF, saves it under a numbered name and asks the desktop to open it. The address is
 * vetted before the fetch and the answer after it, and a refusal or error at either point ends in
 * fail. The response handler uses nothing of the downloader, whose stop source serves to end the
 * running fetches when it goes.
 */
#include "host/downloads/WorksheetDownloader.h"

#include "engine/core/Controller.h"
#include "engine/core/Log.h"
#include "engine/core/View.h"
#include "engine/io/Files.h"
#include "engine/net/Fetch.h"
#include "engine/net/Url.h"
#include "host/MethodTable.h"
#include "shell/localisation/LocaleText.h"
#include "shell/localisation/VantorelAssetManager.h"
#include "shell/platform/NativeAlert.h"
#include "shell/settings/DeploymentSettings.h"

using namespace engine;

namespace host {
namespace {

constexpr std::size_t MaxWorksheetSize = std::size_t{20} << 20;
constexpr std::chrono::minutes Timeout(2);
constexpr const char* PdfSignature = "%PDF-";

// Any secure address will do; another has to belong to the printables host. If that setting does
// not parse, only secure ones are left.
bool mayDownload(const Url& url) {
    const auto host = Url::parse(DeploymentSettings::current().printablesHost);
    return url.isSecure() || (host && url.belongsTo(*host));
}

/// Neither the address nor the server has a say in the name. A worksheet that is there already keeps its file.
std::string choosePath(const std::string& folder, const std::string& pdf) {
    // With a different worksheet-1.pdf and an identical worksheet-2.pdf the answer is number 2; if
    // both differ and there is no third, it is 3.
    for (int number = 1;; ++number) {
        std::string path = folder + "worksheet-" + std::to_string(number) + ".pdf";
        if (!files::isFile(path) || files::read(path) == pdf)
            return path;
    }
}

// The reason goes to the log only; the parent sees a general text from the locale's table.
void fail(const std::string& reason) {
    log("A worksheet could not be downloaded: " + reason);
    NativeAlert::show(getLocaleText("Download Failed"), getLocaleText("str_worksheet_failed"), getLocaleText("Ok"));
}

void saveAndOpen(const HttpResponse& response) {
    if (!response.succeeded())
        return fail(response.describeFailure());
    // The desktop picks the program by what the file holds.
    if (!response.body.starts_with(PdfSignature))
        return fail("It is no PDF file");

    const std::string& folder = VantorelAssetManager::getInstance()->getPrintablesFolder();
    const std::string path = choosePath(folder, response.body);
    if (!files::createDirectory(folder) || !files::writeAtomically(path, response.body))
        return fail("It could not be saved");
    // The file is kept even if nothing can open it, and the alert then tells where it is.
    if (!controller().getView()->openUrl(Url::ofFile(path)))
        NativeAlert::show(getLocaleText("Printables"), formatLocaleText("str_worksheet_saved", {path}),
                          getLocaleText("Ok"));
}

} // namespace

WorksheetDownloader::~WorksheetDownloader() {
    stop.request_stop();
}

void WorksheetDownloader::addHostMethods() {
    addTextSink(HostClass::Printables, "downloadPDF", [this](const std::string& address) { start(address); });
}

void WorksheetDownloader::start(const std::string& address) const {
    const auto url = Url::parse(address);
    if (!url || !mayDownload(*url))
        return fail("Its address is neither secure nor on the printables host");
    // Asks for the parsed form, so that what was checked is what is fetched. Earlier downloads go
    // on, as all share one stop source.
    fetch({.url = url->getText(),
           .timeout = Timeout,
           .maxBodySize = MaxWorksheetSize,
           .stop = stop.get_token(),
           .onResponse = saveAndOpen});
}

} // namespace host
