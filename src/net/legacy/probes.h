/// Components for trying out the legacy services by hand. No scene of the game holds them.
#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/engine.h"
#include "platform/http.h"

namespace quillory {

class JsonNode;

/// Fetches an archive from the bucket of the settings TEST_BUCKET, TEST_AWS_ACCESS_KEY_ID and
/// TEST_AWS_SECRET_ACCESS_KEY, and extracts it into the data folder.
class AmazonS3Test : public Component {
public:
    void Start() override { StartTask(&AmazonS3Test::SendAmasonS3Request); }

private:
    Task SendAmasonS3Request();
};

class ParseTest : public Component {
public:
    std::string login = "tester";

    void Test1() const;
    void PrintCurrentUser() const;
    void NewUser() const;
    void GetStatisticsByUsersCount();
    void GetStatisticsByTime();

private:
    void RequestStatistics(const platform::HttpFields& form);
    void StatisticsCallBack(const JsonNode& answer);
};

}  // namespace quillory
