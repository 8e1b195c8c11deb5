#pragma once

#include <string>

#include "toolkit/Prelude.h"

namespace zivrel {

class HttpConnectCustom;

/// The player's points: a free and a paid balance, of which the screens see the sum. Callers save after a change.
///
/// Each movement of paid points also makes a record for the points service. The record is saved at once, together
/// with the balance it belongs to, and stays in the saved queue until the service has answered OK for it. None is sent
/// while a save is due or the disk has no room for the game file: the record waits, and goes once there is room.
class MoneyManager : public Creatable<MoneyManager, Node> {
public:
    ~MoneyManager() override;

    int getMoney() const;

    /// Whether the sum would stay within `MAX_MONEY`.
    bool checkAddMoney(int amount) const;
    bool checkDeleteMoney(int cost) const;

    /// Each adds as much of the amount as fits under `MAX_MONEY`.
    void addMoneyLocal(int amount);
    void addMoneyPurchase(int amount, int packNumber);

    /// Spends paid points first. False, with nothing changed, when there are too few.
    bool deleteMoney(int cost);

    void saveMoneyDB();

    /// Makes and saves the id under which the service knows the player.
    void createUserID();

    /// Sends the oldest queued record, unless one is in flight or its removal could not be saved now, when it looks
    /// again every few seconds. Each OK sends the next.
    void checkUploadData();

private:
    int gain(std::string_view kind, int balance, int amount) const;
    void createUploadData(bool isAdd, int amount, int packNumber);
    std::string createSendTag();
    static std::string createDateTimeText();
    void startUploadData(const std::string& record);

    /// Looks at the queue again at the saves' next retry, a few seconds on.
    void waitForRoom();
    void connectZolServer(const std::string& tag, const std::string& record);
    void connectZolServerCallback(int status, const std::string& tag);
    void connectErrorSaveData();
    void checkDBUploadData(const std::string& tag);
    HttpConnectCustom* client();

    int sendTagCounter_ = 0;
    bool uploading_ = false;

    /// The record in flight, and its tag.
    std::string uploadData_;
    std::string uploadTag_;
};

}  // namespace zivrel
