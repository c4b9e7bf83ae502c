#pragma once

#include <string>

namespace vantorel::printable {

class PrintableGateway {
public:
    static PrintableGateway* getInstance();

    /// Asks the host to download and open a worksheet. Nothing comes back.
    void downloadPDF(const std::string& url);
};

} // namespace vantorel::printable
