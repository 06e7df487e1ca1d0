#pragma once

// The sample server in-process with the client's real repositories pointed at it over curl: a save
// file of its own, the sample master data on the client's side, the server's world on the other.

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "infrastructure/repository/LoginRepository.h"
#include "tests/infrastructure/repository/SaveFileRepositoryTest.h"
#include "tests/support/sampleserver/SampleServerFixture.h"

namespace VRDA::DevTools::SampleServer::Testing {

class SampleServerTest : public Infrastructure::Repository::SaveFileRepositoryTest {
protected:
    void SetUp() override { OpenSampleMaster(); }

    // A new player created and logged in through the client; its saved credentials sign from now on.
    void CreateAndLogIn() {
        auto& login = Infrastructure::Repository::LoginRepository::Instance();
        const auto created = Await(login.Create());
        ASSERT_TRUE(created.IsSuccess()) << created.AsFailure()->ErrorCode().Value();
        const auto logged = Await(login.Login());
        ASSERT_TRUE(logged.IsSuccess()) << logged.AsFailure()->ErrorCode().Value();
    }

    // Another new player in place of the one the save file holds, as on a fresh device: the file
    // goes, and so does the connection that held its account (which would write it back), and a
    // player is created.
    void CreateAnotherAndLogIn() {
        std::filesystem::remove(folder / "data.bin");
        m_deviceScope.reset();
        m_device.emplace(folder / "data.bin");
        m_deviceScope.emplace(*m_device);
        CreateAndLogIn();
    }

    // Each of the sample world's fighters (101 to 104) given exp experience on the server, as
    // earned before, so that a reward lands on a rank above the first.
    void GiveFightersExp(std::int64_t exp) {
        const auto userId = *Stored().UserHash;
        server.WithState([&](PlayerStore& store) {
            for (int fighter = 101; fighter <= 104; ++fighter) {
                store.AddTally(userId, "fighter_exp/" + std::to_string(fighter), exp);
            }
        });
    }

    // The value of a result that must succeed; a failure fails the test, naming its code.
    template <class T>
    static T Ok(const Domain::System::IResult<T>& result) {
        if (const auto* failure = result.AsFailure()) {
            ADD_FAILURE() << "failed with " << failure->ErrorCode().Value();
            throw std::runtime_error("a call that must succeed failed");
        }
        return result.AsSuccess()->Result();
    }

    // After the base, so that its settings and web client win.
    Tests::Support::SampleServerFixture sample;
    DevTools::SampleServer::SampleServer& server = sample.Server();

private:
    std::optional<Infrastructure::SaveData::SaveDataConnection::SaveDataConnectionImpl> m_device;
    std::optional<Tests::Support::ScopedSaveDataConnection> m_deviceScope;
};

}  // namespace VRDA::DevTools::SampleServer::Testing
