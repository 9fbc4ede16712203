#pragma once
// The fetchers' settings a join test changes, put back when the test's scope ends.

#include <QSslCertificate>

#include "core/util/URLFetcher.h"

// Adds the fake server's CA to the fetchers' trusted certificates for the life of this object.
class TrustTestCa {
public:
    explicit TrustTestCa(const QString& caFile) {
        URLFetcher::settings().extraCaCertificates = QSslCertificate::fromPath(caFile);
    }
    ~TrustTestCa() { URLFetcher::settings().extraCaCertificates.clear(); }
};

// Sets the fetchers' transfer time-out for the life of this object.
class FetchTimeout {
public:
    explicit FetchTimeout(int ms) : previous_(URLFetcher::settings().transferTimeoutMs) {
        URLFetcher::settings().transferTimeoutMs = ms;
    }
    ~FetchTimeout() { URLFetcher::settings().transferTimeoutMs = previous_; }

private:
    int previous_;
};

// Sets the fetchers' overall deadline for the life of this object.
class FetchDeadline {
public:
    explicit FetchDeadline(int ms) : previous_(URLFetcher::settings().deadlineMs) {
        URLFetcher::settings().deadlineMs = ms;
    }
    ~FetchDeadline() { URLFetcher::settings().deadlineMs = previous_; }

private:
    int previous_;
};
