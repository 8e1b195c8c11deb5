#include "core/points/MoneyManager.h"

#include <algorithm>

#include "core/InitScene.h"
#include "core/Limits.h"
#include "core/Numbers.h"
#include "core/points/HttpConnectCustom.h"
#include "core/points/PointRecord.h"
#include "core/save/GameDM.h"
#include "toolkit/QJRandom.h"
#include "toolkit/QJUtil.h"

namespace zivrel {
namespace {

constexpr int kClientTag = 10;
constexpr int kClientZ = 1;
constexpr int kSpendPackNumber = 0;
constexpr int kMaxUserIdSuffix = 1'000'000;

/// Takes the oldest record that `isMeant` out of the queue, in memory; false when there is none.
bool unqueue(const std::function<bool(const std::string&)>& isMeant) {
    ValueVector queue = gdm()->getSendMoneyDataAll();
    const auto found = std::ranges::find_if(queue, isMeant, &Value::asString);
    if (found == queue.end()) return false;
    queue.erase(found);
    gdm()->setSendMoneyDataAll(std::move(queue));
    return true;
}

// By its whole text: tags repeat when two runs make a record in the same second.
void unqueueRecord(const std::string& record) {
    unqueue([&](const std::string& queued) { return queued == record; });
}

std::string tagOf(const std::string& record) {
    return record.substr(0, record.find(','));
}

void dropMalformedRecords() {
    ValueVector queue = gdm()->getSendMoneyDataAll();
    const auto dropped = std::erase_if(queue, [](const Value& record) {
        if (PointRecord::parse(record.asString())) return false;
        logError("malformed point record dropped: [{}]", record.asString());
        return true;
    });
    if (dropped == 0) return;
    gdm()->setSendMoneyDataAll(std::move(queue));
    gdm()->saveGameData();
}

}  // namespace

MoneyManager::~MoneyManager() {
    // A request in flight keeps the client alive beyond its parent.
    if (auto* made = getChildByTag<HttpConnectCustom>(kClientTag)) made->addHttpConnectEventListener({});
}

int MoneyManager::getMoney() const {
    return saturatingAdd(gdm()->getMoneyLocal(), gdm()->getMoneyPurchase());
}

bool MoneyManager::checkAddMoney(int amount) const {
    return saturatingAdd(getMoney(), amount) <= MAX_MONEY;
}

bool MoneyManager::checkDeleteMoney(int cost) const {
    return getMoney() >= cost;
}

void MoneyManager::addMoneyLocal(int amount) {
    const int balance = gdm()->getMoneyLocal();
    gdm()->setMoneyLocal(balance + gain("無料", balance, amount));
}

void MoneyManager::addMoneyPurchase(int amount, int packNumber) {
    const int balance = gdm()->getMoneyPurchase();
    const int added = gain("有料", balance, amount);
    gdm()->setMoneyPurchase(balance + added);
    if (added > 0) createUploadData(true, added, packNumber);
}

// The part of the amount that fits under the cap. A sum that is already above it gains nothing and loses nothing.
int MoneyManager::gain(std::string_view kind, int balance, int amount) const {
    logDebug("[ポイント管理]: {}ポイント追加 -----", kind);
    if (!checkAddMoney(amount)) {
        logDebug("[ポイント管理]: {}ポイント取得上限を超えている", kind);
        amount = std::max(MAX_MONEY - getMoney(), 0);
    }
    logDebug("[ポイント管理]:{}分取得: 今=[{}] 増=[{}] 結果=[{}]", kind, balance, amount, balance + amount);
    return amount;
}

bool MoneyManager::deleteMoney(int cost) {
    logDebug("[ポイント管理]: ポイント消費 -----");
    if (!checkDeleteMoney(cost)) {
        logDebug("[ポイント管理]:消費ポイントより持ち金が少ないので消費不可");
        return false;
    }
    if (cost <= 0) return true;

    const int paid = gdm()->getMoneyPurchase();
    const int free = gdm()->getMoneyLocal();
    const int paidPart = std::min(paid, cost);
    const int freePart = cost - paidPart;
    logDebug("[ポイント管理]:有料分消費: 今=[{}] 減=[{}] 結果=[{}]", paid, paidPart, paid - paidPart);
    logDebug("[ポイント管理]:無料分消費: 今=[{}] 減=[{}] 結果=[{}]", free, freePart, free - freePart);
    gdm()->setMoneyPurchase(paid - paidPart);
    gdm()->setMoneyLocal(free - freePart);
    if (paidPart > 0) createUploadData(false, paidPart, kSpendPackNumber);
    return true;
}

void MoneyManager::saveMoneyDB() {
    gdm()->saveGameData();
}

void MoneyManager::createUserID() {
    const std::string id = format("{}{:07}", QJUtil::getNowTimeSec(), grd()->randomIntAtOnce(0, kMaxUserIdSuffix));
    gdm()->setUserId(id);
    gdm()->saveGameData();
    logDebug("ユーザID作成：[{}]", id);
}

void MoneyManager::createUploadData(bool isAdd, int amount, int packNumber) {
    const PointRecord movement{createSendTag(), createDateTimeText(), std::to_string(packNumber),
                               std::to_string(isAdd ? amount : -amount)};
    const std::string record = movement.line();
    logDebug("送信データ作成：[{}]", record);
    gdm()->addSendMoneyData(record);
    // The service may count the movement only once the balance that it moves is on disk, and the save that did so is
    // the write that proves room for taking the record out again; till then it waits queued.
    if (gdm()->saveGameData() && !gdm()->isAnySaveDue()) {
        startUploadData(record);
    } else {
        waitForRoom();
    }
}

std::string MoneyManager::createSendTag() {
    std::string tag = format("{}{:03}", QJUtil::getNowTimeSec(), ++sendTagCounter_);
    logDebug("送信タグ作成：[{}]", tag);
    return tag;
}

std::string MoneyManager::createDateTimeText() {
    const std::tm now = QJUtil::getNowTime();
    std::string text = format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday,
                              now.tm_hour, now.tm_min, now.tm_sec);
    logDebug("ポイント取得時間：{}", text);
    return text;
}

void MoneyManager::checkUploadData() {
    logDebug("DBの送信データをチェックしてあれば送信");
    dropMalformedRecords();
    const ValueVector queue = gdm()->getSendMoneyDataAll();
    logDebug("送信データ数:[{}]", queue.size());
    if (queue.empty() || uploading_ || !HttpConnectCustom::hasServiceAddress()) return;
    // Once the service has counted a record, its removal from the queue has to reach the disk, or the next run sends
    // it again. So it goes only when nothing is due and the disk has just taken a write of the whole game file.
    if (gdm()->hasSaveRoom(0)) {
        startUploadData(queue.front().asString());
    } else {
        waitForRoom();
    }
}

void MoneyManager::waitForRoom() {
    logDebug("保存できないので送信を待つ");
    gdm()->awaitRoom([self = Ref(this)] { self->checkUploadData(); });
}

void MoneyManager::startUploadData(const std::string& record) {
    if (uploading_ || !HttpConnectCustom::hasServiceAddress()) return;
    uploading_ = true;
    uploadData_ = record;
    uploadTag_ = tagOf(record);
    connectZolServer(uploadTag_, record);
}

void MoneyManager::connectZolServer(const std::string& tag, const std::string& record) {
    logDebug("[ポイントサーバ接続開始]");
    HttpConnectCustom* connection = client();
    connection->setTag(tag);
    connection->setPostData(record);
    connection->startConnect();
}

HttpConnectCustom* MoneyManager::client() {
    if (auto* existing = getChildByTag<HttpConnectCustom>(kClientTag)) return existing;
    auto* made = addChild(HttpConnectCustom::create(), kClientZ, kClientTag);
    made->addHttpConnectEventListener(
        [this](Object*, int status, const std::string& tag) { connectZolServerCallback(status, tag); });
    return made;
}

void MoneyManager::connectZolServerCallback(int status, const std::string& tag) {
    logDebug("[ポイントサーバ コールバックあり 返却値：[{}]]", status);
    uploading_ = false;
    if (status != POINT_SERVER_STATUS_OK) {
        connectErrorSaveData();
        return;
    }
    logDebug("[ポイントサーバ送信成功！]");
    logDebug("送信タグ比較------");
    logDebug("送:{}", uploadTag_);
    logDebug("戻:{}", tag);
    if (tag != uploadTag_) {
        logDebug("送信タグが違う DBを検索");
        checkDBUploadData(tag);
        return;
    }
    logDebug("送信タグ一致！ 次のデータがないかチェック");
    unqueueRecord(uploadData_);
    gdm()->saveGameData();
    checkUploadData();
}

// To the back, so that a record the service refuses does not hold up the others.
void MoneyManager::connectErrorSaveData() {
    logDebug("[ポイントサーバ送信エラー 値をDBに保存 ---]");
    logDebug("保存した送信データ：[{}]", uploadData_);
    unqueueRecord(uploadData_);
    gdm()->addSendMoneyData(uploadData_);
    gdm()->saveGameData();
}

void MoneyManager::checkDBUploadData(const std::string& tag) {
    logDebug("DBより不明な送信データを検索: Tag[{}]", tag);
    if (unqueue([&](const std::string& queued) { return tagOf(queued) == tag; })) {
        logDebug("データを発見・削除");
        gdm()->saveGameData();
    } else {
        logDebug("データを発見できず");
    }
}

}  // namespace zivrel
