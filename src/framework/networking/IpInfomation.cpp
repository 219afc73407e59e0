/*
 * Ties the members of the three answer types to their names in the services' JSON, which
 * CheckIpInfomation relies on when it reads an answer through FromJson. The quoted names are the
 * services' own, so renaming a C++ member must leave its string alone.
 */
#include "framework/networking/IpInfomation.h"

namespace MySystem::NetworkingSys {

// IsValid needs `ip`, `region_code` and `country_code`, so an answer that leaves one of them empty
// is not kept.
void IpInfomation_Ipstack::Describe(Type<IpInfomation_Ipstack>& type) {
    type.Field("ip", &IpInfomation_Ipstack::ip)
        .Field("hostname", &IpInfomation_Ipstack::hostname)
        .Field("continent_code", &IpInfomation_Ipstack::continent_code)
        .Field("continent_name", &IpInfomation_Ipstack::continent_name)
        .Field("country_code", &IpInfomation_Ipstack::country_code)
        .Field("country_name", &IpInfomation_Ipstack::country_name)
        .Field("region_code", &IpInfomation_Ipstack::region_code)
        .Field("region_name", &IpInfomation_Ipstack::region_name)
        .Field("city", &IpInfomation_Ipstack::city)
        .Field("zip", &IpInfomation_Ipstack::zip)
        .Field("latitude", &IpInfomation_Ipstack::latitude)
        .Field("longitude", &IpInfomation_Ipstack::longitude);
}

// `country` is what GetInfo_Country prefers over the other two services' codes. The position is
// one text, `loc`, not two numbers.
void IpInfomation_Ipinfo::Describe(Type<IpInfomation_Ipinfo>& type) {
    type.Field("ip", &IpInfomation_Ipinfo::ip)
        .Field("hostname", &IpInfomation_Ipinfo::hostname)
        .Field("city", &IpInfomation_Ipinfo::city)
        .Field("region", &IpInfomation_Ipinfo::region)
        .Field("country", &IpInfomation_Ipinfo::country)
        .Field("loc", &IpInfomation_Ipinfo::loc)
        .Field("postal", &IpInfomation_Ipinfo::postal)
        .Field("timezone", &IpInfomation_Ipinfo::timezone);
}

// The address comes under `query` here, and GetInfo_Country reads `countryCode`, not `country`.
void IpInfomation_Ipapi::Describe(Type<IpInfomation_Ipapi>& type) {
    type.Field("status", &IpInfomation_Ipapi::status)
        .Field("country", &IpInfomation_Ipapi::country)
        .Field("countryCode", &IpInfomation_Ipapi::countryCode)
        .Field("region", &IpInfomation_Ipapi::region)
        .Field("regionName", &IpInfomation_Ipapi::regionName)
        .Field("city", &IpInfomation_Ipapi::city)
        .Field("zip", &IpInfomation_Ipapi::zip)
        .Field("lat", &IpInfomation_Ipapi::lat)
        .Field("lon", &IpInfomation_Ipapi::lon)
        .Field("timezone", &IpInfomation_Ipapi::timezone)
        .Field("query", &IpInfomation_Ipapi::query);
}

}  // namespace MySystem::NetworkingSys
