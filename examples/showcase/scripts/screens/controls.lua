-- Each control reports to this script, which writes what it heard at the bottom.

local Widgets = require "client.widgets"

local screen = {title = "Controls",
                hint = "Try each control: the lines below say what each one heard."}

function screen.Open(root)
  local report, lines = Widgets.Get(root, "UI/Report", Engine.UI.Text), {}
  local function say(what)
    return function(value)
      table.insert(lines, 1, what .. ": " .. tostring(value))
      lines[9] = nil
      report.text = table.concat(lines, "\n")
    end
  end
  local function register(name) return Widgets.Get(root, "UI/" .. name, EventRegister) end
  register("Toggle"):RegisteToggleOnValueChanged(say("toggle"))
  register("Slider"):RegisteSliderOnValueChanged(say("slider"))
  register("Dropdown"):RegisteDropdownOnValueChanged(say("dropdown"))
  register("Field"):RegisteInputFieldOnValueChanged(say("typed"))

  local button = Widgets.Get(root, "UI/Button", DownUpTrigger)
  for key, press in pairs{OnPointerClick = "click", OnPointerLongPress = "long press"} do
    button:RegisteEvent(key, DelegateFactory.DownUpTrigger_EventTriggerDelegate(function()
      say("button")(press)
    end))
  end
end

function screen.Tour(wait)
  for _, y in ipairs{700, 550, 400, 100, -100, 250} do Widgets.Touch(wait, 160, y) end
  Engine.Input.FeedText("Hello 世界")
  wait(0.1)
end

return screen
