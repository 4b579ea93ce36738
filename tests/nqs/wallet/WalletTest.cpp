// Wallets over the real key/value path to the Java side.
#include "JvmHarness.h"
#include "nqs/jni/KeyValueStorage.h"
#include "core/log/qvLog.h"
#include "nqs/wallet/WalletManager.h"
#include "nqs/wallet/WalletStorage.h"

#include <android/log_sink.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

namespace {

// The numbers tests build on: coins start at 50 and gems at 2, coinspack adds 200 coins, and 100
// coins buy 1 gem. The two plain strings sit where a dictionary belongs, so loading has to get
// past a malformed product and a malformed conversion.
const char* const kConfiguration = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
  <key>products</key>
  <dict>
    <key>coinspack</key>
    <dict><key>type</key><string>coins</string><key>quantity</key><integer>200</integer></dict>
    <key>broken</key>
    <string>not a product</string>
  </dict>
  <key>conversions</key>
  <array>
    <dict>
      <key>source</key><dict><key>type</key><string>coins</string><key>quantity</key><integer>100</integer></dict>
      <key>target</key><dict><key>type</key><string>gems</string><key>quantity</key><integer>1</integer></dict>
    </dict>
    <string>not a conversion</string>
  </array>
  <key>values</key>
  <dict>
    <key>coins</key><integer>50</integer>
    <key>gems</key><integer>2</integer>
  </dict>
</dict>
</plist>
)";

// Gives each test its own configuration file, but leaves building the manager to the test, so that
// a test can first seed the store or rewrite the file.
class Wallets : public testing::Test {
protected:
    void SetUp() override {
        qvLogEnable(true);
        // mkstemp overwrites the X's in place, so the name has to be a writable array and not a
        // pointer to a literal.
        char name[] = "/tmp/wallet-test-XXXXXX";
        int fd = mkstemp(name);
        ASSERT_NE(fd, -1);
        close(fd);
        m_path = name;
        write(kConfiguration);
    }
    void TearDown() override { std::remove(m_path.c_str()); }

    // Opening the stream truncates the file, so the text replaces what was there. The temporary
    // stream closes at the end of the statement, so a manager built on the next line reads the
    // whole text.
    void write(const std::string& text) { std::ofstream(m_path) << text; }

    // Looks at the Java side directly instead of asking m_storage, so a test sees what was really
    // written. A key with no value gives an empty optional, which equals no text.
    static std::optional<std::string> stored(const std::string& type) {
        return javatest::state("KeyValueStorage.Pet.1.DefaultUser." + type);
    }
    static void store(const std::string& type, const std::string& text) {
        javatest::setState("KeyValueStorage.Pet.1.DefaultUser." + type, text);
    }

    NQS::WalletStorage m_storage;
    std::string m_path;
};

TEST_F(Wallets, FirstReadStoresTheInitialValueAndPurchasesAddUp) {
    NQS::WalletManager manager(m_storage, m_path);
    EXPECT_EQ(manager.getWalletQuantity("coins"), 50);
    EXPECT_EQ(stored("coins"), "50");

    // 50 + 200 = 250, then 450 after the second purchase. The stored text is checked after each
    // one, so a manager that only kept the sum in memory would fail.
    manager.newPurchase("coinspack");
    EXPECT_EQ(stored("coins"), "250");
    manager.newPurchase("coinspack");
    EXPECT_EQ(manager.getWalletQuantity("coins"), 450);
    EXPECT_EQ(stored("coins"), "450");

    // A type without an initial value starts at 0; quantities may go negative.
    EXPECT_EQ(manager.decrementWallet("stars", 3), -3);
    EXPECT_EQ(stored("stars"), "-3");
}

// A storage with the two operations alone: nothing stored reads -1, as the
// key/value store's wallets do.
class TwoOperationStorage : public NQS::IWalletStorage {
public:
    int readKey(const std::string& key) override {
        auto itr = values.find(key);
        return itr == values.end() ? -1 : itr->second;
    }
    void saveKey(const std::string& key, int value) override { values[key] = value; }
    std::map<std::string, int> values;
};

TEST_F(Wallets, AStorageWithOnlyReadAndSaveWorks) {
    TwoOperationStorage storage;
    storage.values["coins"] = 120;
    NQS::WalletManager manager(storage, m_path);
    EXPECT_EQ(manager.getWalletQuantity("coins"), 120);
    // gems has no entry, so readKey answers -1; the configured 2 is used and also saved.
    EXPECT_EQ(manager.getWalletQuantity("gems"), 2);
    EXPECT_EQ(storage.values.at("gems"), 2);
    manager.newPurchase("coinspack");
    EXPECT_EQ(storage.values.at("coins"), 320);
    // Without a presence answer of its own, a stored -1 reads as nothing
    // stored and the initial value takes its place.
    storage.values["stars"] = -1;
    EXPECT_EQ(manager.getWalletQuantity("stars"), 0);
    EXPECT_EQ(storage.values.at("stars"), 0);
}

TEST_F(Wallets, AStoredQuantityWinsOverTheInitialValueEvenMinusOne) {
    store("coins", "120");
    // Here -1 is a real quantity. WalletStorage can tell it from a missing key, so the configured
    // 2 must not replace it.
    store("gems", "-1");
    NQS::WalletManager manager(m_storage, m_path);
    EXPECT_EQ(manager.getWalletQuantity("coins"), 120);
    EXPECT_EQ(manager.getWalletQuantity("gems"), -1);
    EXPECT_EQ(stored("gems"), "-1");
}

TEST_F(Wallets, QuantitiesHoldAtTheEndsOfTheirRangeInsteadOfWrapping) {
    store("coins", "2147483600");
    store("gems", "-2147483600");
    NQS::WalletManager manager(m_storage, m_path);
    // 2147483600 + 200 is 153 past the largest int, so the result stops at 2147483647. On the
    // other side -2147483800 stops at the smallest int, written as a subtraction because
    // 2147483648 does not fit an int literal.
    EXPECT_EQ(manager.incrementWallet("coins", 200), 2147483647);
    EXPECT_EQ(manager.decrementWallet("gems", 200), -2147483647 - 1);
    EXPECT_EQ(stored("coins"), "2147483647");
}

TEST_F(Wallets, ConversionNeedsAnExactRateAndEnoughInTheSource) {
    struct Case {
        const char* name;
        std::string storedCoins;
        int amount;
        const char* target;
        bool converted;
        int coinsAfter;
        int gemsAfter;
        const char* logged;
    };
    // In the first row 450 - 100 leaves 350 coins, and the initial 2 gems become 3. A rate applies
    // to its own amount only: 50 coins are not turned into half a gem, they are refused.
    const Case cases[] = {
        {"exact rate", "450", 100, "gems", true, 350, 3, "WalletManager::convert 100 of coins to 1 of gems"},
        {"no rate for that amount", "450", 50, "gems", false, 450, 2,
         "WalletManager::convert failed, converting: 50  coins to gems, is not configured"},
        {"no rate to that type", "450", 100, "stars", false, 450, 2, "is not configured"},
        {"not enough coins", "80", 100, "gems", false, 80, 2,
         "WalletManager::convert failed, request to convert 100, but only 80 of coins available"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture. Without the reset the 3 gems of the first row would still be
        // there in the second, and without clearing the log the second row's message would satisfy
        // the third row's shorter fragment.
        javaside::reset();
        androidlog::clear();
        store("coins", c.storedCoins);
        NQS::WalletManager manager(m_storage, m_path);
        EXPECT_EQ(manager.convert("coins", c.amount, c.target), c.converted);
        EXPECT_EQ(manager.getWalletQuantity("coins"), c.coinsAfter);
        EXPECT_EQ(manager.getWalletQuantity("gems"), c.gemsAfter);
        EXPECT_EQ(stored("coins"), std::to_string(c.coinsAfter));
        EXPECT_TRUE(androidlog::contains("QV", c.logged));
    }
}

TEST_F(Wallets, AnUnknownProductChangesNothing) {
    NQS::WalletManager manager(m_storage, m_path);
    // Cleared after the manager is built, so the two log lines counted below come from the two
    // purchases alone.
    androidlog::clear();
    javatest::clearCalls();
    manager.newPurchase("nosuchpack");
    manager.newPurchase("broken");
    EXPECT_TRUE(javatest::callsTo("KeyValueStorage", "writeKeyValue").empty());
    ASSERT_EQ(androidlog::lines().size(), 2u);
    EXPECT_TRUE(androidlog::contains("QV", "WalletManager::newPurchase product: nosuchpack"));
}

TEST_F(Wallets, AMissingOrProductlessFileLeavesAWorkingManager) {
    for (const char* text : {"", "<plist version=\"1.0\"><dict><key>values</key><dict/></dict></plist>"}) {
        SCOPED_TRACE(text);
        // Without this the 5 coins stored in the first round would be read as the starting
        // quantity of the second.
        javaside::reset();
        write(text);
        NQS::WalletManager manager(m_storage, m_path);
        manager.newPurchase("coinspack");
        EXPECT_EQ(manager.getWalletQuantity("coins"), 0);
        // An amount of 0 is covered by 0 coins, so a lack of coins cannot be what refuses this
        // conversion.
        EXPECT_FALSE(manager.convert("coins", 0, "gems"));
        EXPECT_EQ(manager.incrementWallet("coins", 5), 5);
        EXPECT_EQ(stored("coins"), "5");
    }
}

TEST_F(Wallets, TheProcessWideManagerReadsTheConfiguredFileOverTheStore) {
    // The path is set before instance() is first called here. The purchase then adds to the seeded
    // 7, giving 207 and not 250, which shows that the shared manager works on the same stored
    // keys.
    NQS::WalletManager::setWalletConfigFile(m_path);
    store("coins", "7");
    NQS::WalletManager::instance()->newPurchase("coinspack");
    EXPECT_EQ(stored("coins"), "207");
    EXPECT_EQ(NQS::WalletManager::instance(), NQS::WalletManager::instance());
}

} // namespace
