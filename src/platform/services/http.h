#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/services/service.h"
#include "platform/text/dates.h"

struct HttpResponse {
    int status = 0;
    std::map<std::string, std::string> headers;  ///< by name in lower case

    /// The "Date" header, in UTC.
    std::optional<DateTime> date() const;
};

/// The web client. The game only ever wants to know that a page answers, and with which headers.
class Http : public Service {
public:
    Http() = default;
    ~Http() override { stop(); }

    /// A network error, or a status of 400 or above, is a fault. An empty address completes with no headers.
    void get(const std::string& url, Owner owner, Answer<HttpResponse> answer);
};
