#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// One HTTP GET. It advances only while `IsDone` is polled, and never blocks. Destroying it abandons the transfer.
class HttpRequest {
public:
    /// `headers` are whole lines, such as "User-Agent: Foo".
    HttpRequest(const std::string& url, float timeoutSeconds, const std::vector<std::string>& headers = {});
    ~HttpRequest();

    bool IsDone();
    /// No connection, a time-out, a status of 400 or above, or a body of more than 4 MiB.
    bool Failed() const { return !error.empty(); }
    /// Never quotes the address, whose query may hold a credential.
    const std::string& Error() const { return error; }
    const std::string& Body() const { return body; }

private:
    struct Transfer;

    std::unique_ptr<Transfer> transfer;
    std::string body;
    std::string error;
};

}  // namespace Engine
