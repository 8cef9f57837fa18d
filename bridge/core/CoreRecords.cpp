/*
 * Decides from its text fields whether an update is offered, and ties the records to the shared
 * JSON reader and writer. ReadRecord and RecordWriter both work from a record's Fields, so the
 * conversions here hold no member names of their own. A new member therefore belongs in Fields,
 * not in this code.
 */
#include "bridge/core/CoreRecords.h"

#include "bridge/BridgeText.h"
#include "engine/platform/storage/Json.h"

namespace Zeph {

using R = BridgeText;

// Compares the exact text, so "01" or "1 " counts as no update.
UpdateInfo::UpdateFlags UpdateInfo::UpdateFlag() const {
    if (flag == "2") return UpdateFlags::Optional;
    if (flag == "1") return UpdateFlags::Force;
    return UpdateFlags::None;
}

// A flag alone is not enough: flag "1" with version "2.0" and a blank downurl gives false, since
// there would be nothing to download.
bool UpdateInfo::CanUpdate() const {
    return UpdateFlag() != UpdateFlags::None && !R::IsBlank(version) && !R::IsBlank(downurl);
}

// Hides the address while no update is flagged; the downurl field itself keeps what was received.
std::string UpdateInfo::GetDownurl() const { return UpdateFlag() == UpdateFlags::None ? "" : downurl; }
std::string UpdateInfo::GetVersion() const { return UpdateFlag() == UpdateFlags::None ? "" : version; }

UpdateInfo UpdateInfo::FromJson(std::string_view text) { return ReadRecord<UpdateInfo>(text); }

// Writes the raw fields, including a version or downurl that the getters would hide.
std::string UpdateInfo::ToString() const { return engine::Json::Dump(RecordWriter::Write(*this)); }

SafeArea SafeArea::FromJson(std::string_view text) { return ReadRecord<SafeArea>(text); }

std::string SafeArea::ToString() const { return engine::Json::Dump(RecordWriter::Write(*this)); }

Permission Permission::FromJson(std::string_view text) { return ReadRecord<Permission>(text); }

std::string Permission::ToString() const { return engine::Json::Dump(RecordWriter::Write(*this)); }

// Text without a usable ordertList gives an empty list, which looks the same as an answer holding
// no orders.
Order Order::FromJson(std::string_view text) { return ReadRecord<Order>(text); }

std::string Order::ToString() const { return engine::Json::Dump(RecordWriter::Write(*this)); }

ReportInfo ReportInfo::FromJson(std::string_view text) { return ReadRecord<ReportInfo>(text); }

LocationInfo LocationInfo::FromJson(std::string_view text) { return ReadRecord<LocationInfo>(text); }

std::string LocationInfo::ToString() const { return engine::Json::Dump(RecordWriter::Write(*this)); }

GameSystemShareInfo GameSystemShareInfo::FromJson(std::string_view text) {
    return ReadRecord<GameSystemShareInfo>(text);
}

std::string GameSystemShareInfo::ToString() const { return engine::Json::Dump(RecordWriter::Write(*this)); }

PrivacyConfig PrivacyConfig::FromJson(std::string_view text) { return ReadRecord<PrivacyConfig>(text); }

std::string PrivacyConfig::ToString() const { return engine::Json::Dump(RecordWriter::Write(*this)); }

GameConfig GameConfig::FromJson(std::string_view text) { return ReadRecord<GameConfig>(text); }

std::string GameConfig::ToString() const { return engine::Json::Dump(RecordWriter::Write(*this)); }

}  // namespace Zeph
