/*
 * Holds one plain record for each service, filled from JSON through Describe and kept by
 * CheckIpInfomation only if IsValid accepts it.
 */
#pragma once

// The answers of the three IP-information services, under their own member names.

#include <string>

#include "framework/core/Prelude.h"

namespace MySystem::NetworkingSys {

struct IpInfomation_Ipstack {
    static void Describe(Type<IpInfomation_Ipstack>& type);
    // The tested members start empty, so an answer that lacks one of them fails here even if it
    // parsed.
    bool IsValid() const { return !ip.empty() && !region_code.empty() && !country_code.empty(); }

    std::string ip, hostname, continent_code, continent_name, country_code, country_name, region_code, region_name,
        city, zip;
    float latitude = 0, longitude = 0;
};

struct IpInfomation_Ipinfo {
    static void Describe(Type<IpInfomation_Ipinfo>& type);
    bool IsValid() const { return !ip.empty() && !region.empty() && !country.empty(); }

    std::string ip, hostname, city, region, country, loc, postal, timezone;
};

struct IpInfomation_Ipapi {
    static void Describe(Type<IpInfomation_Ipapi>& type);
    // `query` holds the address, so it takes the place of `ip` in the test.
    bool IsValid() const { return !query.empty() && !region.empty() && !country.empty(); }

    std::string status, country, countryCode, region, regionName, city, zip, timezone, query;
    float lat = 0, lon = 0;
};

}  // namespace MySystem::NetworkingSys
