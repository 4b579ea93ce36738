// The serving game's configuration model: a process-wide singleton that
// keeps the game's configuration dictionary ("servingConfiguration",
// retained while a run lasts) and the data of the level being played: its
// customer types, its orders with their quantities, its timings, goal and
// length, and the food maker's own settings. The customers, the main
// controller and the hot-dog stand read it. GL thread.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace qvzorb {
class QVDictionary;
}

namespace ServingGame {

// The six pictures of one customer type.
struct CustomerTextures {
    std::string normal;
    std::string angry;
    std::string veryAngry;
    std::string happy;
    std::string eyesOpened;
    std::string eyesClosed;
};

struct CustomerModel {
    CustomerTextures textures;
    std::string thankYouSound;
};

struct Ingridient {
    std::string name;
    int value = 0; // the money it is worth
};

struct RequestItem {
    std::string itemType;                // "mainDish", "drink"...
    int position = 0;                    // its slot in the order bubble
    std::vector<Ingridient> ingredients; // in the configuration's order
    std::string image;                   // shown in the bubble
};

// The items of one order by item type, one item a type.
using Request = std::map<std::string, RequestItem>;

class GenericServingModel {
public:
    // Beyond this many orders in one refill of the order bag a level is
    // refused: the bag would outgrow any level a player could sit through.
    static constexpr long long kMostOrdersInBag = 100000;
    static constexpr int kPlaces = 3;

    // Created on first use, never destroyed.
    static GenericServingModel* sharedModel();

    virtual qvzorb::QVDictionary* getConfiguration() const { return m_configuration; }
    // Retains the new dictionary and releases the old one; nothing when it is
    // the same one. Null keeps the loaded level.
    virtual void setConfiguration(qvzorb::QVDictionary* dictionary);
    virtual ~GenericServingModel();
    virtual int getMinTimeForNewCustomer() const { return m_minTimeForNewCustomer; }
    virtual int getMaxTimeForNewCustomer() const { return m_maxTimeForNewCustomer; }
    virtual int getMaxCustomersAtOnce() const { return m_maxCustomersAtOnce; }
    virtual int getMinTimeForNoCustomers() const { return m_minTimeForNoCustomers; }
    virtual int getMaxTimeForNoCustomers() const { return m_maxTimeForNoCustomers; }
    virtual int getMinTimeForCustomerLeaving() const { return m_minTimeForCustomerLeaving; }
    virtual int getMaxTimeForCustomerLeaving() const { return m_maxTimeForCustomerLeaving; }
    // The number of the level's customer types (an exclusive bound).
    virtual int getMaxCustomerTypesIndex() const { return static_cast<int>(m_customerTypes.size()); }
    virtual std::string getBackgroundImage() const { return m_backgroundImage; }
    virtual int getMoneyGoal() const { return m_moneyGoal; }
    virtual int getLevelTime() const { return m_levelTime; }
    virtual int getCurrentLevel() const { return m_currentLevel; }
    virtual int getNumOfLevels() const { return m_numOfLevels; }
    virtual bool getDebug() const { return m_debug; }
    virtual bool getAllowEmptyDressing() const { return m_allowEmptyDressing; }
    virtual bool getShowDialogOnLevel() const { return m_showDialogOnLevel; }
    virtual std::vector<CustomerModel> getCustomerTypes() const { return m_customerTypes; }

    // setConfiguration, the three flags, the number of levels, then level 1
    // (read again even when level 1 was loaded from another dictionary).
    void init(qvzorb::QVDictionary* dictionary);
    // Reads the level (from 1) unless it is the one loaded; true.
    bool loadLevelData(int level);
    // Why the level (from 1) of the configuration cannot be played, or
    // empty when it can. A level past "Levels" is empty data here: the
    // controller refuses it through this.
    std::string unplayable(int level) const;

    // Copies; an index outside the list is a broken invariant.
    CustomerModel getCustomerModel(int index) const;
    Request getRequest(int index) const;
    std::vector<std::pair<Request, int>> getRequests() const { return m_requests; }
    std::map<std::string, std::string> getMakerSpecificConfiguration() const { return m_makerConfiguration; }

private:
    GenericServingModel() = default;

    qvzorb::QVDictionary* m_configuration = nullptr; // retained
    int m_minTimeForNewCustomer = 0;
    int m_maxTimeForNewCustomer = 0;
    int m_maxCustomersAtOnce = 0;
    int m_minTimeForNoCustomers = 0;
    int m_maxTimeForNoCustomers = 0;
    int m_minTimeForCustomerLeaving = 0;
    int m_maxTimeForCustomerLeaving = 0;
    std::vector<CustomerModel> m_customerTypes;
    std::string m_backgroundImage;
    int m_moneyGoal = 0;
    int m_levelTime = 0;
    int m_currentLevel = -1;
    int m_numOfLevels = -1;
    bool m_debug = false;
    bool m_allowEmptyDressing = true;
    bool m_showDialogOnLevel = true;
    std::vector<std::pair<Request, int>> m_requests;
    std::map<std::string, std::string> m_makerConfiguration;
};

} // namespace ServingGame
