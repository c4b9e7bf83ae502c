/*
 * Passes a worksheet's URL to the Java host as a single string argument, through one stateless
 * gateway created on first use.
 */
#include "services/printable/PrintableGateway.h"

#include "shell/platform/JavaBridge.h"

namespace vantorel::printable {

PrintableGateway* PrintableGateway::getInstance() {
    static PrintableGateway instance;
    return &instance;
}

void PrintableGateway::downloadPDF(const std::string& url) {
    JavaBridge::invokeVoidMethodWithStringArgument("downloadPDF", HostClass::Printables, url);
}

} // namespace vantorel::printable
