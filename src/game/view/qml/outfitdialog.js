// The select-outfit dialog's logic. `d` is the dialog's root item: it holds
// the settings (value, enabled, visible), the current entries and the preview
// preset; these functions keep them consistent with each other and with the
// controller.
.pragma library

var OptionOutfits = 0
var OptionMounts = 1
var OptionSummons = 2
var OptionPresets = 3

var Mode = { SelectOutfit: 0, TryOutfit: 1, TryMount: 2, HirelingSelectOutfit: 3, HirelingTryOutfit: 4,
             CharacterInfoShowSelection: 5, ConfigureShowOffSocket: 6 }

var GenderMale = 0
var GenderFemale = 1
var GenderUnknown = 2

var LookDirections = [2, 1, 0, 3] // SOUTH, EAST, NORTH, WEST
var OwnedType = 0

function rowOf(model, row) {
    if (!model || row < 0 || row >= model.rowCount())
        return null
    var entry = {}
    var roles = ["outfitID", "outfitName", "outfitType", "firstAddOn", "secondAddOn", "canBeColorized",
                 "offerID", "outfitGender", "otherGenderOutfitID"]
    for (var i = 0; i < roles.length; ++i)
        entry[roles[i]] = model.data(model.index(row, 0), 257 + indexOfRole(model, roles[i]))
    return entry
}

function indexOfRole(model, role) {
    var names = ["outfitID", "outfitName", "outfitSource", "outfitType", "firstAddOn", "secondAddOn",
                 "canBeColorized", "offerID", "outfitGender", "otherGenderOutfitID"]
    return names.indexOf(role)
}

// The first row whose id or other-gender id is `id`, after the filters are
// reset; the first row when asked to fall back; id 0 finds nothing.
function lookUp(model, id, fallBack) {
    if (!model)
        return -1
    model.resetFilter()
    if (id !== 0) {
        for (var row = 0; row < model.rowCount(); ++row) {
            var entry = rowOf(model, row)
            if (entry.outfitID === id || entry.otherGenderOutfitID === id)
                return row
        }
    }
    return fallBack && model.rowCount() > 0 ? 0 : -1
}

function selectedOutfitId(d) {
    var entry = d.currentOutfit
    if (!entry)
        return 0
    return d.gender === entry.outfitGender || entry.outfitGender === GenderUnknown ? entry.outfitID
                                                                                  : entry.otherGenderOutfitID
}

function shownGender(d) {
    var entry = d.currentOutfit
    if (!entry || entry.outfitGender === GenderUnknown)
        return GenderUnknown
    return d.gender !== entry.outfitGender ? 1 - entry.outfitGender : entry.outfitGender
}

function setGender(d, gender) {
    d.gender = gender
    refreshPreview(d)
}

function fixColors(color) {
    if (!color)
        return
    if (color.headColorIndex > 132) color.headColorIndex = 0
    if (color.torsoColorIndex > 132) color.torsoColorIndex = 0
    if (color.legsColorIndex > 132) color.legsColorIndex = 0
    if (color.detailColorIndex > 132) color.detailColorIndex = 0
}

function isOwned(entry) {
    return entry !== null && entry !== undefined && entry.outfitType === OwnedType
}

// Step one when the controller arrives.
function initialise(d) {
    var c = d.controller
    var hasSummons = c.summonsModel.rowCount() > 0
    var hasMounts = c.mountsModel.rowCount() > 0
    d.showFloor.value = c.showFloor
    d.showSummon.enabled = hasSummons
    d.showSummon.value = hasSummons && c.showSummon
    d.showMount.enabled = hasMounts
    d.showMount.value = hasMounts && c.isMounted
    d.randomMount.value = c.randomMount
    d.showSocket.value = c.dialogMode === Mode.ConfigureShowOffSocket ? c.showSocket : false
    d.showOutfit.value = c.showOutfit
    d.showMovement.value = c.dialogMode === Mode.ConfigureShowOffSocket ? false : c.showMovement
    configureMode(d)
    var preset = c.selectedOutfitPreset
    applyPreset(d, preset, true)
    if (preset.mountID === 0 && hasMounts)
        d.currentMount = rowOf(c.mountsModel, 0)
    var index = LookDirections.indexOf(c.direction)
    d.lookDirectionIndex = index < 0 ? 0 : index
    checkOwnership(d)
    d.initialised = true
    settingsChanged(d)
}

function configureMode(d) {
    var c = d.controller
    var mode = c.dialogMode
    var upper = ["movement", "outfit", "summon", "floor"]
    var lower = ["addon1", "addon2", "mount", "randommount"]
    var options = [OptionOutfits, OptionMounts, OptionSummons, OptionPresets]
    var captions = ["select_outfit_caption", "try_outfit_caption", "try_mount_caption",
                    "hireling_select_outfit_caption", "hireling_try_outfit_caption", "character_info_caption",
                    "configure_show_off_socket_caption"]
    d.captionId = captions[mode]
    if (mode === Mode.TryOutfit || mode === Mode.TryMount) {
        upper = ["movement", "outfit", "floor"]
        lower = ["addon1", "addon2", "mount"]
        options = mode === Mode.TryOutfit ? [OptionOutfits, OptionMounts, OptionSummons] : [OptionOutfits, OptionMounts]
        if (mode === Mode.TryOutfit) {
            d.showOutfit.value = true
            d.showOutfit.enabled = false
            d.filterOwnOutfits.value = false
            d.filterOwnOutfits.enabled = false
        } else {
            d.showMount.value = true
            d.showMount.enabled = false
            d.filterOwnMounts.value = false
            d.filterOwnMounts.enabled = false
        }
    } else if (mode === Mode.HirelingSelectOutfit || mode === Mode.HirelingTryOutfit) {
        upper = ["floor"]
        lower = []
        options = [OptionOutfits]
        d.filterOwnMounts.visible = false
        d.showMovement.value = false
        d.showMovement.enabled = false
        d.showMount.value = false
    } else if (mode === Mode.CharacterInfoShowSelection) {
        lower = ["addon1", "addon2", "mount"]
        options = [OptionOutfits, OptionMounts, OptionSummons]
    } else if (mode === Mode.ConfigureShowOffSocket) {
        upper = ["floor"]
        lower = ["outfit", "addon1", "addon2", "mount", "socket"]
        options = [OptionOutfits, OptionMounts, OptionPresets]
        d.currentSummon = null
        d.showMovement.value = false
        d.showMovement.enabled = false
    }
    if (c.summonsModel.rowCount() === 0)
        options = options.filter(function(option) { return option !== OptionSummons })
    if (c.mountsModel.rowCount() === 0)
        options = options.filter(function(option) { return option !== OptionMounts })
    d.upperBoxes = upper
    d.lowerBoxes = lower
    d.optionTypes = options
    d.okVisible = mode === Mode.SelectOutfit || mode === Mode.HirelingSelectOutfit
                  || mode === Mode.ConfigureShowOffSocket
}

// Applies a preset; `fromController` marks the request's own selection.
function applyPreset(d, preset, fromController) {
    var c = d.controller
    if (preset.outfitID !== 0) {
        var row = lookUp(c.outfitsModel, preset.outfitID, true)
        var entry = rowOf(c.outfitsModel, row)
        d.currentOutfit = entry
        if (entry)
            d.gender = entry.outfitID !== preset.outfitID ? 1 - entry.outfitGender : entry.outfitGender
        d.preview.outfitColor.copyFrom(preset.outfitColor)
        d.wantedFirstAddOn = preset.outfitFirstAddOn
        d.wantedSecondAddOn = preset.outfitSecondAddOn
    }
    if (preset.mountID !== 0) {
        d.currentMount = rowOf(c.mountsModel, lookUp(c.mountsModel, preset.mountID, true))
        d.preview.mountColor.copyFrom(preset.mountColor)
    } else {
        d.preview.mountColor.copyFrom(preset.mountColor)
        if (!fromController)
            d.showMount.value = false
    }
    if (preset.summonID !== 0)
        d.currentSummon = rowOf(c.summonsModel, lookUp(c.summonsModel, preset.summonID, true))
    if (c.dialogMode === Mode.ConfigureShowOffSocket && !fromController)
        d.showOutfit.value = preset.outfitID !== 0
    refreshPreview(d)
}

function currentEntryOf(d, option) {
    return option === OptionOutfits ? d.currentOutfit : option === OptionMounts ? d.currentMount
                                                      : option === OptionSummons ? d.currentSummon : null
}

function modelOf(d, option) {
    var c = d.controller
    return option === OptionOutfits ? c.outfitsModel : option === OptionMounts ? c.mountsModel
                                                     : option === OptionSummons ? c.summonsModel : null
}

function selectRow(d, option, row) {
    var entry = rowOf(modelOf(d, option), row)
    if (option === OptionOutfits)
        d.currentOutfit = entry
    else if (option === OptionMounts)
        d.currentMount = entry
    else if (option === OptionSummons)
        d.currentSummon = entry
    refreshPreview(d)
}

function setOptionType(d, option) {
    var model = modelOf(d, d.optionType)
    if (model)
        model.resetFilter()
    d.optionType = option
    d.searchText = ""
    refreshPreview(d)
}

function colorGridEnabled(d) {
    var entry = currentEntryOf(d, d.optionType)
    return (d.optionType === OptionOutfits || d.optionType === OptionMounts) && entry !== null
           && entry !== undefined && entry.canBeColorized
}

function gridColor(d) {
    return d.optionType === OptionOutfits ? d.preview.outfitColor
                                          : d.optionType === OptionMounts ? d.preview.mountColor : d.spareColor
}

// The preview's preset follows the current entries, gender and add-ons.
function refreshPreview(d) {
    var p = d.preview
    var outfitShown = d.showOutfit.value || d.controller.dialogMode !== Mode.ConfigureShowOffSocket
    p.outfitID = outfitShown ? selectedOutfitId(d) : 0
    p.mountID = d.showMount.value && d.currentMount ? d.currentMount.outfitID : 0
    p.summonID = d.showSummon.value && d.currentSummon ? d.currentSummon.outfitID : 0
    p.outfitFirstAddOn = d.showFirstAddOn.value
    p.outfitSecondAddOn = d.showSecondAddOn.value
    d.shownGender = shownGender(d)
    Qt.callLater(updateAddOns, d)
}

function updateAddOns(d) {
    var entry = d.currentOutfit
    d.showFirstAddOn.enabled = d.showOutfit.value && entry !== null && entry.firstAddOn
    d.showSecondAddOn.enabled = d.showOutfit.value && entry !== null && entry.secondAddOn
    d.showFirstAddOn.value = d.showFirstAddOn.enabled && d.wantedFirstAddOn
    d.showSecondAddOn.value = d.showSecondAddOn.enabled && d.wantedSecondAddOn
    d.preview.outfitFirstAddOn = d.showFirstAddOn.value
    d.preview.outfitSecondAddOn = d.showSecondAddOn.value
}

function applyRules(d) {
    var mode = d.controller.dialogMode
    if (mode === Mode.SelectOutfit || mode === Mode.CharacterInfoShowSelection) {
        if (d.showOutfit.value && !d.showMount.value)
            d.showOutfit.enabled = false
        else if (!d.showOutfit.value && !d.showMount.value)
            d.showOutfit.value = true
        else
            d.showOutfit.enabled = true
    }
    if (mode === Mode.ConfigureShowOffSocket) {
        var neither = !d.showOutfit.value && !d.showMount.value
        if (neither)
            d.showSocket.value = true
        d.showSocket.enabled = !neither
    }
}

// Every settings change: the rules, the preview, confirmation, and the
// values the controller keeps between openings.
function settingsChanged(d) {
    if (!d.initialised)
        return
    applyRules(d)
    refreshPreview(d)
    var c = d.controller
    c.showMovement = d.showMovement.value
    c.showSummon = d.showSummon.value
    c.showFloor = d.showFloor.value
    c.randomMount = d.randomMount.value
    d.canConfirm = canConfirm(d)
}

function canConfirm(d) {
    if (!d.currentOutfit)
        return false
    if (!isOwned(d.currentOutfit) && (d.showOutfit.value || d.controller.dialogMode !== Mode.ConfigureShowOffSocket))
        return false
    return !(d.showMount.value && !isOwned(d.currentMount))
}

function checkOwnership(d) {
    var c = d.controller
    if (c.outfitsModel.numberOfOwnedOutfits === 0) {
        d.filterOwnOutfits.value = false
        d.filterOwnOutfits.enabled = false
    }
    if (c.mountsModel.numberOfOwnedOutfits === 0) {
        d.filterOwnMounts.value = false
        d.filterOwnMounts.enabled = false
    }
}

// The current settings as a preset value (OK, new, save, copy all).
function currentPreset(d, name) {
    var preset = d.createPreset()
    preset.name = name
    preset.mountID = d.currentMount ? d.currentMount.outfitID : 0
    preset.mountColor.copyFrom(d.preview.mountColor)
    if (!(d.controller.dialogMode === Mode.ConfigureShowOffSocket && !d.showOutfit.value)) {
        preset.outfitID = selectedOutfitId(d)
        preset.outfitColor.copyFrom(d.preview.outfitColor)
        preset.outfitFirstAddOn = d.showFirstAddOn.value
        preset.outfitSecondAddOn = d.showSecondAddOn.value
    }
    preset.summonID = d.currentSummon ? d.currentSummon.outfitID : 0
    return preset
}

function confirm(d) {
    if (!canConfirm(d))
        return
    var preset = currentPreset(d, "")
    if (!d.currentMount || !isOwned(d.currentMount))
        preset.mountID = 0
    d.controller.setCharacterConfiguration(preset, LookDirections[d.lookDirectionIndex], d.showSocket.value,
                                           d.showMount.value)
}

function selectPreset(d, index) {
    d.selectedPresetIndex = index
    Qt.callLater(function() {
        var json = d.controller.presetsModel.data(d.controller.presetsModel.index(index, 0), 257)
        if (!json)
            return
        var preset = d.createPreset()
        preset.fromJsonObject(json)
        fixColors(preset.outfitColor)
        fixColors(preset.mountColor)
        d.selectedPresetName = preset.name
        applyPreset(d, preset, false)
        settingsChanged(d)
    })
}

function paste(d) {
    var pasted = d.controller.createFromClipboard()
    if (!pasted)
        return
    if (pasted.outfitColor !== undefined) {
        fixColors(pasted.outfitColor)
        fixColors(pasted.mountColor)
        applyPreset(d, pasted, false)
        settingsChanged(d)
    } else if (colorGridEnabled(d)) {
        fixColors(pasted)
        gridColor(d).copyFrom(pasted)
    }
}

// What the paste button offers for the clipboard's text.
function pasteKind(d) {
    var pasted = d.controller ? d.controller.createFromClipboard() : null
    if (!pasted)
        return "none"
    return pasted.outfitColor !== undefined ? "all" : "colours"
}
