// The process-wide wallet manager: the products that can be bought (how much
// of which type each adds), the conversion rates between types and the
// initial quantities, read from a property list:
//
//   "products":    { productId: {"type": text, "quantity": int} }   required
//   "conversions": [ {"source": {"type", "quantity"},
//                     "target": {"type", "quantity"}} ]             optional
//   "values":      { type: initial quantity }                       optional
//
// A missing or broken file leaves a working manager with no products, no
// rates and initial quantity 0 for every type. Not locked: use it from one
// thread (the GL thread).
#pragma once

#include "nqs/wallet/Wallet.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace NQS {

class WalletManager {
public:
    struct TConversionRate {
        int sourceQuantity;
        std::string sourceType;
        int targetQuantity;
        std::string targetType;
    };

    // Takes effect only before the first instance() call. Default "Wallet.plist".
    static void setWalletConfigFile(const std::string& path);
    // Created on the first call over the key/value store; never destroyed.
    static WalletManager* instance();
    // Destroys the process-wide manager so the next instance() reads the
    // configuration and the store again, and puts the configuration file back
    // to "Wallet.plist" (tests only: pointers taken before dangle).
    static void resetForTests();

    // A manager over another storage (which must outlive it).
    WalletManager(IWalletStorage& storage, const std::string& path);
    WalletManager(const WalletManager&) = delete;
    WalletManager& operator=(const WalletManager&) = delete;

    // Created on first use with its type's initial value; never removed, so
    // the reference stays valid for the manager's life.
    Wallet& getWallet(const std::string& type);
    int getWalletQuantity(const std::string& type);
    int incrementWallet(const std::string& type, int amount);
    int decrementWallet(const std::string& type, int amount);
    // Needs a rate for exactly amount of sourceType into targetType and
    // enough in the source wallet; on failure nothing changes.
    bool convert(const std::string& sourceType, int amount, const std::string& targetType);
    // Adds the product's quantity to its wallet; an unknown product does nothing.
    void newPurchase(const char* productId);

    static std::string m_walletConfigFile;

private:
    WalletManager(std::unique_ptr<IWalletStorage> ownStorage, const std::string& path);
    void readConfiguration(const std::string& path);

    std::unique_ptr<IWalletStorage> m_ownStorage; // set only for instance()
    IWalletStorage& m_storage;
    std::vector<TConversionRate> m_conversionRates; // file order
    std::map<std::string, Wallet> m_wallets;
    std::map<std::string, int> m_initialValues;
    std::map<std::string, std::pair<std::string, int>> m_products; // id -> (type, quantity)
};

} // namespace NQS
