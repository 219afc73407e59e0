#pragma once

#include <compare>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "economy/foundation/CoalescedValueType.h"
#include "framework/core/SerializedDictionary.h"

namespace MySystem::GameCoreSys::GameFoundation {

enum class PropertyType { Long, Double, Bool, String, Resources, AssetAddress };
/// How the assets under two keys are combined.
enum class MergeMode { UseFirst, Union, Intersection };

struct InvalidCastError : std::runtime_error {
    using runtime_error::runtime_error;
};
struct NotSupportedError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A number, a flag, a text or the key of an asset, with its kind. Content writes the first three as they are, and the
/// last as `{"address": key}` or `{"resource": key}`.
class Property {
public:
    template <class T>
    using Callback = std::function<void(std::shared_ptr<T>)>;
    template <class T>
    using ListLoad = Task<std::vector<std::shared_ptr<T>>>;

    using LoadAssetAsyncUT = std::function<void(const std::string& address)>;
    using LoadAssetsListAsyncUT = std::function<void(const std::string& address, bool hasCallback)>;
    using LoadAssetsListAsyncMergeUT =
        std::function<void(const std::vector<std::string>& keys, bool hasCallback, MergeMode)>;
    /// For tests, through `AppLocal`: one that is set is called in place of its loader.
    struct LoadHooks {
        LoadAssetAsyncUT loadAssetAsyncUT;
        LoadAssetsListAsyncUT loadAssetsListAsyncUT;
        LoadAssetsListAsyncMergeUT loadAssetsListAsyncMergeUT;
    };

    Property() = default;
    Property(int64_t value) : coalescedValueType(value) {}
    Property(int value) : Property(int64_t{value}) {}
    Property(double value) : propertyType(PropertyType::Double), coalescedValueType(value) {}
    Property(bool value) : propertyType(PropertyType::Bool), coalescedValueType(value) {}
    Property(std::string text) : Property(PropertyType::String, std::move(text)) {}
    Property(const char* text) : Property(std::string(text)) {}
    static Property CreateResourceProperty(std::string path) { return {PropertyType::Resources, std::move(path)}; }
    /// It has no asset reference, so only its list loads work.
    static Property CreateAssetAddressProperty(std::string address) {
        return {PropertyType::AssetAddress, std::move(address)};
    }

    static void Describe(Type<Property>& type);
    void ReadJson(const Json& json, Reader& reader);

    PropertyType GetPropertyType() const { return propertyType; }
    CoalescedValueType GetCoalescedValueType() const { return coalescedValueType; }
    /// Nothing for a number or a flag.
    const std::optional<std::string>& StringValue() const { return stringValue; }

    // These throw `InvalidCastError` for a kind that has no such form. An integer is rounded to the nearest, ties to
    // even, and throws `std::overflow_error` when it does not fit.

    bool AsBool() const;
    int AsInt() const;
    int64_t AsLong() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    double AsDouble() const;
    std::string AsString() const;
    std::string AsAddressString() const;
    std::string ToString() const { return AsString(); }

    /// Different kinds are never equal, not even 1 and 1.0.
    bool operator==(const Property& other) const;
    /// A total order, by kind first: -1, 0 or 1.
    int CompareTo(const Property& other) const;
    int GetHashCode() const;

    // These take numbers, and throw `NotSupportedError` for anything else, except that a text may be added to. A sum
    // or a difference has the kind of its left side.

    Property operator+(const Property& right) const;
    Property operator-(const Property& right) const;
    std::partial_ordering operator<=>(const Property& right) const;

    // Loaders. A callback comes in a later frame, and never after `owner` is destroyed.

    /// The load that suits this property's kind; nothing for a kind that names no asset.
    template <class T>
    void LoadAsync(const Object& owner, Callback<T> callback) const {
        if (propertyType == PropertyType::Resources) AsResourceLoadAsync<T>(owner, callback);
        if (propertyType == PropertyType::AssetAddress) AsAddressableLoadAsync<T>(owner, callback);
    }

    /// Empty when there is no such `T`.
    template <class T>
    std::shared_ptr<T> AsResourceLoad() const {
        return TryLoad<T>(AsResourcePath());
    }
    template <class T>
    Task<std::shared_ptr<T>> AsResourceLoadAsync() const {
        return TLoad<T>(AsResourcePath(), nullptr);
    }
    template <class T>
    void AsResourceLoadAsync(const Object& owner, Callback<T> callback) const {
        StartTask(owner, TLoad<T>(AsResourcePath(), std::move(callback)));
    }

    template <class T>
    Task<std::shared_ptr<T>> AsAddressableLoadAsync() const {
        const std::optional<std::string> key = KeyOfSingleLoad();
        if (!key) co_return nullptr;
        co_return co_await TLoad<T>(*key, nullptr);
    }
    /// Any failure, the wrong kind included, is only logged, and then the callback is not called.
    template <class T>
    void AsAddressableLoadAsync(const Object& owner, Callback<T> callback) const {
        StartTask(owner, [](Task<std::shared_ptr<T>> load, Callback<T> loaded) -> Task<> {
            const std::shared_ptr<T> asset = co_await load;
            if (asset && loaded) loaded(asset);
        }(AsAddressableLoadAsync<T>(), std::move(callback)));
    }

    /// Lets go of the asset that the asset reference has loaded, so that those who hold it are the last to. Nothing
    /// without a reference.
    void ReleaseAsset() const;

    /// The asset at the address or, where that is a folder, all in it, with a callback for each.
    template <class T>
    ListLoad<T> AsAssetAddressLoadAsync(Callback<T> callback) const {
        return TLoadEach<T>(KeysOfListLoad(callback != nullptr), callback);
    }
    /// The same, combined with what is found under `label`.
    template <class T>
    ListLoad<T> AsAssetAddressLoadAsync(const std::string& label, MergeMode mode, Callback<T> callback) const {
        return TLoadEach<T>(KeysOfListLoad(label, mode, callback != nullptr), callback);
    }

private:
    Property(PropertyType kind, std::string text) : propertyType(kind), stringValue(std::move(text)) {}

    bool IsNumber() const { return propertyType == PropertyType::Long || propertyType == PropertyType::Double; }
    void RequireNumbers(const Property& right) const;
    [[noreturn]] void ThrowInvalidCast(std::string_view target) const;
    [[noreturn]] void ThrowNotSupported() const;

    std::string AsResourcePath() const;
    // These give nothing when a hook has taken the load.
    std::optional<std::string> KeyOfSingleLoad() const;
    std::vector<std::string> KeysOfListLoad(bool hasCallback) const;
    std::vector<std::string> KeysOfListLoad(const std::string& label, MergeMode mode, bool hasCallback) const;

    template <class T>
    static std::shared_ptr<T> TryLoad(const std::string& key) {
        try {
            return Assets::Load<T>(key);
        } catch (const EngineError& error) {
            Log::Error(error.what());
            return nullptr;
        }
    }

    template <class T>
    static Task<std::shared_ptr<T>> TLoad(std::string key, Callback<T> callback) {
        co_await NextFrame();
        const std::shared_ptr<T> asset = TryLoad<T>(key);
        if (callback) callback(asset);
        co_return asset;
    }

    template <class T>
    static ListLoad<T> TLoadEach(std::vector<std::string> keys, Callback<T> callback) {
        std::vector<std::shared_ptr<T>> assets;
        for (const std::string& key : keys) {
            const std::shared_ptr<T> asset = co_await TLoad<T>(key, nullptr);
            if (asset) assets.push_back(asset);
            if (asset && callback) callback(asset);
        }
        co_return assets;
    }

    PropertyType propertyType = PropertyType::Long;
    CoalescedValueType coalescedValueType;
    std::optional<std::string> stringValue;
    /// The asset that content gave an address. It is never saved.
    std::string assetReference;
};

using PropertyDictionary = Serialized::SerializedDictionary<std::string, Property>;

}  // namespace MySystem::GameCoreSys::GameFoundation
