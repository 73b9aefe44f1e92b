/*
 * Checks a registry that keeps one service per named type, be it a shared plain object or a
 * component. Services go in through Register and come back as handles, which turn empty once the
 * object is gone. Ownership and the order of destruction are tested through those handles and
 * through a destructor that looks up another service.
 */
#include "toolkit/services_storage.h"
#include "toolkit/toolkit_app.h"

namespace Oxa {
namespace {

using namespace engine;
using namespace test;

struct IBank {
    virtual ~IBank() = default;
    virtual int Balance() const = 0;
};

struct Bank : Tracked, IBank {
    explicit Bank(int balance) : balance(balance) {}
    int Balance() const override { return balance; }
    int balance;
};

struct Vault : Component, IBank {
    int Balance() const override { return 7; }
};

TEST(ServicesStorage, KeepsAPlainServiceUnderTheNamedTypeUntilItIsReplaced) {
    TestApp app;
    ServicesStorage::Register<IBank>(std::make_shared<Bank>(1));
    const Handle<IBank> first = ServicesStorage::GetService<IBank>();
    // The handle does not own the bank, so the storage must not let go of the old entry before it
    // has taken the new one, although both are the same object.
    ServicesStorage::Register<IBank>(first);
    EXPECT_EQ(first->Balance(), 1);
    // The lookup goes by the type named at registration, not by the class of the object.
    EXPECT_FALSE(ServicesStorage::GetService<Bank>());

    ServicesStorage::Register<IBank>(std::make_shared<Bank>(2));
    EXPECT_EQ(ServicesStorage::GetService<IBank>()->Balance(), 2);
    // The storage held the last shared pointer to the first bank, so replacing it destroyed that
    // object.
    EXPECT_FALSE(first);
    EXPECT_EQ(AllocationsIn([] { ServicesStorage::GetService<IBank>(); }), 0);

    ServicesStorage::Reset();
    // An absent service gives an empty handle, and the exception comes from using it.
    EXPECT_THROW(ServicesStorage::GetService<IBank>()->Balance(), MissingReference);
}

TEST(ServicesStorage, AServiceRegisteredAgainStillOutlivesThoseThatCameAfterIt) {
    struct Customer : Tracked {
        explicit Customer(bool& foundBank) : foundBank(foundBank) {}
        // Runs during Reset and records whether the bank can still be looked up at that moment.
        ~Customer() override { foundBank = static_cast<bool>(ServicesStorage::GetService<IBank>()); }
        bool& foundBank;
    };
    TestApp app;
    bool foundBank = false;
    const auto bank = std::make_shared<Bank>(1);
    ServicesStorage::Register<IBank>(bank);
    ServicesStorage::Register<Customer>(std::make_shared<Customer>(foundBank));
    // Registering again must keep the bank's first place. Reset drops later services first, so a
    // bank moved behind the customer would already be gone when the customer's destructor asks for
    // it. The local pointer keeps the object alive anyway, so the test is about the entry.
    ServicesStorage::Register<IBank>(bank);

    ServicesStorage::Reset();
    EXPECT_TRUE(foundBank);
}

TEST(ServicesStorage, AComponentLeavesWithItsObjectAndNullEmptiesTheEntry) {
    TestApp app;
    Vault* vault = Node::Create("Vault")->AddComponent<Vault>();
    ServicesStorage::Register<IBank>(vault);
    ServicesStorage::Register<Vault>(vault);
    Handle<IBank> bank;
    ASSERT_TRUE(ServicesStorage::TryGetService(bank));
    EXPECT_EQ(bank->Balance(), 7);

    // Null clears the entry of this type alone. The same component stays registered as IBank until
    // its object is destroyed.
    ServicesStorage::Register<Vault>(nullptr);
    EXPECT_FALSE(ServicesStorage::GetService<Vault>());
    vault->GetNode().Destroy();
    app.RunFrames();
    EXPECT_FALSE(ServicesStorage::TryGetService(bank));
}

}  // namespace
}  // namespace Oxa
