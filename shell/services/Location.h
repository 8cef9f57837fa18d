#pragma once
// The player's approximate location by IP address, from the publisher's IP-location service
// ("/location/ip" on its host, with the access key "ak" and "coor" = "bd09ll", both settings). The last
// reply lands in Location::info; a reply that is not valid JSON leaves it as it was.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace Kesh {

class Location final {
public:
    struct LocationPoint {
        std::string x, y;  // as the service writes them
    };
    struct LocationAddressDetail {
        std::string city;
        int city_code = 0;
        std::string district, province, street, street_number;
    };
    struct LocationContent {
        std::string address;
        LocationAddressDetail address_detail;
        LocationPoint point;
    };
    struct LocationInfo {
        std::string address;
        LocationContent content;
        int status = 0;
    };

    static void GetLocationInfo();  // one lookup; logs and does nothing without a host or key
    static void OnReply(const std::string& text);
    static std::string RequestUrl();  // "" without a host or key

    static inline std::shared_ptr<LocationInfo> info;
    static void ResetForTests() { info.reset(); }
};

void from_json(const nlohmann::json& j, Location::LocationPoint& v);
void from_json(const nlohmann::json& j, Location::LocationAddressDetail& v);
void from_json(const nlohmann::json& j, Location::LocationContent& v);
void from_json(const nlohmann::json& j, Location::LocationInfo& v);

}  // namespace Kesh
